// The chain from the splash to the first screen. A step does not wait for the work that it starts.
#pragma once

#include "platform/time/Owner.h"
#include "shell/ShellTimeline.h"

namespace brindlemark {

class AdvertSetup;
class AnalyticsEvents;
class DailyReward;
class EarnPanel;
class ExitPanel;
class HostedLevel;
class Lifecycle;
class PaidHelp;
class Promotion;
class PushRegistration;
class RewardPopups;
class SavedGame;
class SignIn;
class Sounds;
class Symbols;
class UpdateChecker;
class VersionList;
struct Platform;
struct SavedState;
struct Settings;

// Must live for as long as the timeline can enter the states it registered for: the entry work
// holds a plain pointer to this object, and nothing here takes that work back.
class StartUp : public Owner {
public:
    // Holds references only, so whoever builds this object keeps the neighbours alive for as long
    // as it is in use.
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        SavedState& saved;
        Symbols& symbols;
        ShellTimeline& timeline;
        Sounds& sounds;
        SavedGame& savedGame;
        Lifecycle& lifecycle;
        ExitPanel& exitPanel;
        VersionList& versionList;
        HostedLevel& hostedLevel;
        EarnPanel& earnPanel;
        PaidHelp& paidHelp;
        DailyReward& dailyReward;
        RewardPopups& rewardPopups;
        SignIn& signIn;
        AnalyticsEvents& analytics;
        PushRegistration& push;
        AdvertSetup& advertSetup;
        Promotion& promotion;
        UpdateChecker& updateChecker;
    };
    explicit StartUp(const Neighbours& neighbours) : use_(neighbours) {}

    // Registers the steps and asks for the package `Shell`, whose arrival starts the chain.
    void begin();

private:
    void splash();
    void declaration();
    void uipackage();
    void ganalytics();
    void admob();
    void promote();
    void coremob();
    void preloader();
    /// The package `DesignPanel` has loaded.
    void graphicsLoaded();
    // The last step. It leads to the language screen until the saved state says that the player
    // has seen it.
    void Maintitle();
    // Sets a timer and returns, so the rest of the calling step runs before `next` is entered.
    void inASecond(ShellState next);

    Neighbours use_;
};

}  // namespace brindlemark
