// The daily reward panel and its two ladders.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class ShellTimeline;
class Wallet;
struct Platform;
struct SavedState;
struct Settings;

class DailyReward : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        SavedState& saved;
        ShellTimeline& timeline;
        Wallet& wallet;
    };
    explicit DailyReward(const Neighbours& neighbours) : use_(neighbours) {}

    /// Draws the amounts of the ladders' fifth tiles, once for the run.
    void drawLadderAmounts();
    /// Opens the panel when a reward is due.
    void dailyreward();

private:
    Neighbours use_;
};

}  // namespace brindlemark
