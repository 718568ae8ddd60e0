// The adverts that the player chooses to watch for a reward. A request returns nothing: the grant runs when a
// watched advert is dismissed, and a request made while an advert is on its way to the screen is ignored.
#pragma once

#include "platform/services/Adverts.h"
#include "platform/time/Owner.h"
#include "services/AdvertSpinners.h"

namespace brindlemark {

class AdvertGrants;
class AdvertSetup;
class AnalyticsEvents;
class Lifecycle;
struct Platform;
struct SavedState;
struct Settings;

class RewardedAdverts : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        SavedState& saved;
        ShellTimeline& timeline;
        Lifecycle& lifecycle;
        AdvertGrants& advertGrants;
        AnalyticsEvents& analytics;
        AdvertSetup& advertSetup;
    };
    explicit RewardedAdverts(const Neighbours& neighbours) : use_(neighbours) {}

    /// Creates and loads the two rewarded-video units, which are never shown.
    void InitRewarded();
    /// Creates and loads the unit that serves every request.
    void InitRewardedInterstitials();

    /// A panel's request, paid by the panel that is open at the dismissal. It starts and stops the spinners
    /// of the open panels.
    void displayIncentivizedAd();
    /// The same, with the earn panel's spinner only.
    void displayIncentivizedAd1();
    /// The request of a daily ladder's tile. With no advert loaded, it only starts a load.
    void FreeShowRewardedInterstitials();

private:
    /// Whose request an advert answers.
    enum class Requester { Panel, Ladder };

    void requestForPanel(void (AdvertSpinners::*startSpinners)());
    /// Shows the advert that is loaded, or else starts a load.
    void ShowRewardedInterstitials();
    void stopWaiting();
    /// Answers a panel's request with the no-advert notice. The notice speaks of the player's consent, so
    /// only a player who has been asked for it sees the notice.
    void answerWithNotice();
    void onAdvertEvent(AdvertEvent event);
    void RI_loadedHandler();
    void RI_errorHandler();
    void RI_dismissedHandler();
    /// A rewarded-video unit failed to load. It stops the earn panel's spinner and, for the first unit, those
    /// of the level's hint and skip panels.
    void R_errorHandler(bool firstUnit);

    Neighbours use_;
    AdvertSpinners spinners_{use_.timeline};
    /// Null until the consent step has ended.
    AdvertUnit* rewardedAd_ = nullptr;
    Requester requester_ = Requester::Panel;
    bool showing_ = false;
    bool rewardEarned_ = false;
    /// A panel has asked, and has had neither its advert nor the no-advert notice yet.
    bool rewardbtnclk_ = false;
    Owner patience_{*this};
};

}  // namespace brindlemark
