// A tap that takes a step and plays the next piece of animation.
#pragma once

#include <string>

#include "engine/Components.h"
#include "engine/OptionalRef.h"
#include "engine/state/RecordField.h"
#include "platform/display/Clip.h"

namespace brindlemark {

class TapTrigger : public Owner {
public:
    struct Neighbours {
        PlayScreen& screen;
        PlayFlags& flags;
        LevelSounds& sounds;
        ProgressMeter& progress;
        HintDisplays& hints;
    };
    TapTrigger(Owner& parent, Neighbours neighbours) : Owner(parent), use_(neighbours) {}

    struct Tap {
        Clip& clip;  ///< it plays on from `label`
        Step& step;
        std::string label;
        std::string sound;
        OptionalRef<Clip> tapClip;  ///< what must be pressed, when that is not the whole clip
    };
    /// Arms the trigger, in place of any that was armed. It fires once: the step becomes one more than it is
    /// now, progress advances, and input stays locked until the level unlocks it.
    void Click_Movefun(const Tap& tap);

private:
    void fire(const Tap& tap, int value);

    Neighbours use_;
};

}  // namespace brindlemark
