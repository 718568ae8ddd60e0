// The end of a level, and the ways to it other than the second task.
#pragma once

#include "engine/Components.h"
#include "platform/display/Clip.h"

namespace brindlemark {

class LevelContainer;

class LevelFinish : public Owner {
public:
    /// The time, in seconds, within which a level earns every star.
    static constexpr int OverAllTime = 600;

    struct Neighbours {
        LevelContainer& container;
        PlayScreen& screen;
        HostLink& shell;
        LevelRecord& record;
        LevelSounds& sounds;
    };
    LevelFinish(Owner& parent, Neighbours neighbours) : Owner(parent), use_(neighbours) {}

    void setUp();
    /// Shows the result panel, reports the score, and empties the record.
    void congHandler();
    /// The result panel; null until the level has ended once.
    Clip* mcGameCong() const { return mcGameCong_.get(); }

    /// Plays the transition, which ends the level by itself.
    void startlevel_comps();
    /// Cuts the transition short.
    void stoplevel_comps();
    /// Offers to skip the level for coins.
    void levelskipfun();
    /// Starts over from the title page.
    void playagnfn();

private:
    Clip& transition() const;

    Neighbours use_;
    ClipPtr mcGameCong_;
};

}  // namespace brindlemark
