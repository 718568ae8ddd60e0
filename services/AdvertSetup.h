// Sets the advertising service up, after asking for the player's consent.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class ShellTimeline;
struct Platform;
struct SavedState;
struct Settings;

class AdvertSetup : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        SavedState& saved;
        ShellTimeline& timeline;
    };
    explicit AdvertSetup(const Neighbours& neighbours) : use_(neighbours) {}

    void InitAdverts();
    void consentInformation_checked();
    /// Shows the consent form again.
    void ShowFun();

private:
    Neighbours use_;
};

}  // namespace brindlemark
