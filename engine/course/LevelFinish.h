// The end of a level, and the ways to it other than the second task.
#pragma once

#include "engine/Components.h"
#include "platform/display/Clip.h"
#include "platform/time/EventLoop.h"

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
        Objectives& tasks;
    };
    LevelFinish(Owner& parent, Neighbours neighbours) : Owner(parent), use_(neighbours) {}

    /// The level's own rating of a play time: 5, 4, 3 or none. The shell has a kinder one.
    static int starCount(int seconds);

    void setUp();
    /// Ends play on the result, "cong".
    void goToResult();
    /// Ends the level by `end` now, or, while the shell's exit panel or pause popup lies over the level, once
    /// it has gone: the clock stops meanwhile, and a level that is left meanwhile keeps its end due.
    void whenUncovered(Action end);
    /// The shell has taken a cover away: an end that waits behind it comes now, unless another is still up.
    void uncovered();
    /// An end has fallen behind a cover and waits for it to go.
    bool endIsDue() const { return static_cast<bool>(due_); }
    /// Shows the result panel, rates the time, reports the score, and empties the record.
    void congHandler();
    /// The level's own score, falling by a point a second; 0 until the level has ended once.
    int scoreValue() const { return scoreValue_; }
    /// The result panel; null until the level has ended once.
    Clip* mcGameCong() const { return mcGameCong_.get(); }

    /// Stops the clock and plays the transition, which ends the level when it is over. Whether it is seen is
    /// up to the caller: the clip stays as visible as it was.
    void startlevel_comps();
    /// From the start of the transition to the level's end.
    bool isUnderWay() const;
    /// Cuts the transition short.
    void stoplevel_comps();
    Clip& transition() const;
    /// Offers to skip the level for coins.
    void levelskipfun();
    /// Starts over from the title page.
    void playagnfn();

private:
    Neighbours use_;
    Action due_;
    ClipPtr mcGameCong_;
    int scoreValue_ = 0;
};

}  // namespace brindlemark
