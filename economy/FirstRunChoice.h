// The first launch's question: beginner or expert.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class DailyReward;
class ShellTimeline;
class Sounds;
struct SavedState;

class FirstRunChoice : public Owner {
public:
    struct Neighbours {
        SavedState& saved;
        ShellTimeline& timeline;
        Sounds& sounds;
        DailyReward& dailyReward;
    };
    explicit FirstRunChoice(const Neighbours& neighbours) : use_(neighbours) {}

    void Begpop_Fun();
    void hide();

private:
    Neighbours use_;
};

}  // namespace brindlemark
