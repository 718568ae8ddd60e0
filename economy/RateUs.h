// The rate-us prompt, and the way to the game's store page.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class ShellTimeline;
struct Platform;
struct SavedState;
struct Settings;

class RateUs : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        SavedState& saved;
        ShellTimeline& timeline;
    };
    explicit RateUs(const Neighbours& neighbours) : use_(neighbours) {}

    /// Shows the prompt.
    void rateuspanell();
    /// Opens the game's store page.
    void rateusFun();

private:
    Neighbours use_;
};

}  // namespace brindlemark
