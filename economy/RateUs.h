// The rate-us prompt, and the way to the game's store page.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class AnalyticsEvents;
class Clip;
class Feedback;
class LinkOpener;
class ShellTimeline;
class Sounds;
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
        Sounds& sounds;
        AnalyticsEvents& analytics;
        Feedback& feedback;
        LinkOpener& linkOpener;
    };
    explicit RateUs(const Neighbours& neighbours) : use_(neighbours) {}

    /// Shows the prompt. A high rating leads on to the store, a low one to the contact panel.
    void rateuspanell();
    /// Opens the game's store page.
    void rateusFun();

private:
    Clip& panel() const;
    /// A star, the page after it, and that page's mail button or rate-now button.
    void ratefunnn(int stars);
    void followRating(int stars);
    void emailfun();
    void ratfunnn();
    void closefun();

    Neighbours use_;
};

}  // namespace brindlemark
