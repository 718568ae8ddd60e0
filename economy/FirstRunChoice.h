// The first launch's question: beginner or expert. A beginner gets some help free on the first level.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class Clip;
class DailyReward;
class ShellTimeline;
class Sounds;
struct Platform;
struct SavedState;
template <class T>
class Saved;

class FirstRunChoice : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        SavedState& saved;
        ShellTimeline& timeline;
        Sounds& sounds;
        DailyReward& dailyReward;
    };
    explicit FirstRunChoice(const Neighbours& neighbours) : use_(neighbours) {}

    /// Asks, unless the question has been asked before. From then on the player is a beginner, short of the
    /// answer "expert".
    void Begpop_Fun();
    void hide();

private:
    Clip& popup() const;
    void answer(Saved<bool>& choice);

    Neighbours use_;
};

}  // namespace brindlemark
