// A combination lock: a row of dials, and a button that tries the code.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Components.h"
#include "engine/OptionalRef.h"
#include "engine/state/RecordField.h"
#include "platform/display/Clip.h"

namespace brindlemark {

class CodeLock : public Owner {
public:
    struct Neighbours {
        PlayScreen& screen;
        PlayFlags& flags;
        LevelSounds& sounds;
        ProgressMeter& progress;
        MessagePopup& messages;
        HintDisplays& hints;
        HintCard& card;
        LevelRules& rules;
    };
    CodeLock(Owner& parent, Neighbours neighbours) : Owner(parent), use_(neighbours) {}

    struct Lock {
        Clip& clip;  ///< it holds the dials, and plays on from `label` when it opens
        Step& step;
        std::vector<int> answer;               ///< the frame that each dial must show, from dial 1 on
        OptionalRef<const Step> prerequisite;  ///< the right code does nothing while this is 0
        /// Without a button of its own the level calls `checkfun_open`, and the dials are not compared.
        OptionalRef<Clip> button;
        std::string label;
        std::string sound;
        /// Dial n is pressed on the child `dials` + n, and shown by the child `displays` + n.
        std::string dials = "n", displays = "n";
    };
    /// Arms the lock, in place of any that was armed, with its dials turned back. When it opens, the step
    /// becomes one more than it is now, progress advances, and input stays locked until the level unlocks it.
    /// A lock without a prerequisite keeps its button, which then only clicks.
    void openLock(Lock lock);
    /// Whether the lock on show is armed, with its answer on the dials.
    bool showsAnswer() const;
    /// Tries the code.
    void checkfun_open();

private:
    void clk_fun(int dial);
    void open();
    void disarm();
    void disarmDials();

    Neighbours use_;
    Owner dials_{static_cast<Owner&>(*this)}, button_{static_cast<Owner&>(*this)};
    std::optional<Lock> lock_;
    std::vector<ClipPtr> held_;  ///< keeps the lock's references good after its close-up has gone
    int openValue_ = 0;
    bool opened_ = false;  ///< its button is still armed, but has nothing more to open
};

}  // namespace brindlemark
