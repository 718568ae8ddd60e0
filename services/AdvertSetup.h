// Sets the advertising service up, after asking for the player's consent, and lets the player answer anew.
#pragma once

#include <optional>

#include "platform/ReachabilityMonitor.h"
#include "platform/time/Owner.h"

namespace brindlemark {

class AnalyticsEvents;
class Clip;
class RewardedAdverts;
class ShellTimeline;
struct ConsentInformation;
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
        AnalyticsEvents& analytics;
        RewardedAdverts& rewardedAdverts;
    };
    explicit AdvertSetup(const Neighbours& neighbours) : use_(neighbours) {}

    /// Sets the service up, and starts watching the network.
    void InitAdverts();
    /// The consent step: shows the form where consent is required, and then initialises the adverts. Without
    /// a consent service they start at once.
    void consentInformation_checked();
    /// The consent button: shows the form again.
    void ShowFun();
    /// Shows `adspanel`.
    void showNoAdvertNotice();

    /// The last probe found the network unavailable.
    bool isNetworkFailed() const { return isNetworkFailed_; }

private:
    void consentInformation_updateSuccessHandler(const ConsentInformation& information);
    /// A form that fails to load changes nothing, so adverts never start without the consent that is
    /// required.
    void loadAndShowForm();
    void formDismissedHandler();
    /// Initialises the service and creates its units, once in a run.
    void adintialize();
    /// The interstitial is loaded once, and never shown.
    void InitInterstitials();
    void showToast();
    void hideToast();

    Neighbours use_;
    std::optional<ReachabilityMonitor> monitor_;
    Owner formLoad_{*this};
    bool isNetworkFailed_ = false;
    bool initialised_ = false;
};

}  // namespace brindlemark
