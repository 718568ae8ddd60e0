// A level's two tasks, and the panel that slides in to name the present one or to tick one off.
#pragma once

#include "engine/Components.h"
#include "engine/state/RecordField.h"
#include "platform/display/Clip.h"
#include "platform/time/EventLoop.h"

namespace brindlemark {

class Objectives : public Owner {
public:
    enum TaskState { kOpen, kDone, kAcknowledged, kPutAway };

    struct Neighbours {
        PlayScreen& screen;
        HostLink& shell;
        LevelRecord& record;
        PlayFlags& flags;
        LevelSounds& sounds;
        ProgressMeter& progress;
        HintDisplays& hints;
        LevelFinish& finish;
        LevelRules& rules;
    };
    Objectives(Owner& parent, Neighbours neighbours);

    Step task1;    ///< 1 once the panel has been shown
    Step tasvar1;  ///< the state of the first task
    Step tasvar2;  ///< the state of the second, the exit: acknowledging it ends the level

    void setUp();
    /// Shows the first objective, unless the panel has been shown before.
    void presentOnce();
    /// Marks `tasvar1` or `tasvar2` done and ticks it off, unless it was done before.
    void complete(Step& task);
    /// Ticks off again a task whose tick was cut short by leaving the level.
    void resumeTick();
    /// The shell has seen the tick. A second call changes nothing.
    void funActionTaskCompleted();
    /// An end that waits behind a cover of the shell: a level that is left meanwhile ends as it comes back.
    void keepEndDue();

private:
    Clip& panel() const;
    bool hasFreshTick() const { return tasvar1 == kDone || tasvar2 == kDone; }
    void tasknewfun();
    void taskappearfun(float x);
    /// Tells the shell of the tick.
    void TaskAdShow();
    void draw(bool ticked);
    void slideTo(float x, Action then = {});
    void taskStop();
    void endLevel();
    void putAway();

    Neighbours use_;
};

}  // namespace brindlemark
