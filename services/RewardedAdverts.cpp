/*
 * Runs one interstitial unit for two kinds of request, and remembers in requester_ whom the reward
 * is for. A panel's request also starts a wait, with rewardbtnclk_ set and a timer running, which
 * ends when the advert loads, shows or fails, or when the time is up. The unit's events arrive in
 * onAdvertEvent, where RewardEarned only sets a flag and Dismissed pays. From show() until
 * Dismissed or ShowFailed, showing_ turns new requests away.
 */
#include "services/RewardedAdverts.h"

#include "economy/AdvertGrants.h"
#include "platform/Platform.h"
#include "platform/time/EventLoop.h"
#include "services/AdvertSetup.h"
#include "services/AnalyticsEvents.h"
#include "shell/Lifecycle.h"
#include "shell/Settings.h"
#include "shell/ShellTimeline.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

/// How long a panel waits when nothing answers its request.
constexpr Time kPatience = 15s;

}  // namespace

void RewardedAdverts::InitRewarded() {
    for (const std::string* id : {&use_.settings.Rewaredvideoads, &use_.settings.Rewaredvideoads1}) {
        // Compares addresses, not texts, so the two units are told apart even if their ids are
        // equal.
        const bool first = id == &use_.settings.Rewaredvideoads;
        AdvertUnit* unit = use_.platform.adverts->createUnit(AdvertFormat::RewardedVideo, *id, *this,
                                                             [this, first](AdvertEvent event) {
                                                                 if (event == AdvertEvent::LoadFailed)
                                                                     R_errorHandler(first);
                                                             });
        if (unit) unit->load();
    }
}

void RewardedAdverts::InitRewardedInterstitials() {
    rewardedAd_ = use_.platform.adverts->createUnit(AdvertFormat::RewardedInterstitial,
                                                    use_.settings.RewaredInterstitialAd, *this,
                                                    [this](AdvertEvent event) { onAdvertEvent(event); });
    if (rewardedAd_) rewardedAd_->load();
}

void RewardedAdverts::displayIncentivizedAd() {
    requestForPanel(&AdvertSpinners::startOnOpenPanels);
}

void RewardedAdverts::displayIncentivizedAd1() {
    requestForPanel(&AdvertSpinners::startOnEarnPanel);
}

void RewardedAdverts::FreeShowRewardedInterstitials() {
    if (showing_) return;
    requester_ = Requester::Ladder;
    ShowRewardedInterstitials();
}

void RewardedAdverts::requestForPanel(void (AdvertSpinners::*startSpinners)()) {
    // A request that got past this would change requester_ under the advert on screen: a panel's
    // request during a ladder's advert would have the reward paid as a panel's.
    if (showing_) return;
    requester_ = Requester::Panel;
    rewardbtnclk_ = true;
    patience_.release();
    use_.platform.loop.after(patience_, kPatience, [this] { stopWaiting(); });

    // Without a unit no spinner starts, though the timer still clears the request. Where the
    // platform has no adverts at all, the spinners do start, and the timer stops them after 15
    // seconds.
    const bool unitIsAbsent = use_.platform.adverts && !rewardedAd_;
    if (unitIsAbsent) return;
    (spinners_.*startSpinners)();
    ShowRewardedInterstitials();
}

void RewardedAdverts::ShowRewardedInterstitials() {
    if (!rewardedAd_) return;
    if (!rewardedAd_->isLoaded()) return rewardedAd_->load();
    showing_ = true;
    rewardEarned_ = false;
    rewardedAd_->show();
}

void RewardedAdverts::stopWaiting() {
    rewardbtnclk_ = false;
    patience_.release();
    spinners_.stopAll();
}

void RewardedAdverts::onAdvertEvent(AdvertEvent event) {
    switch (event) {
        case AdvertEvent::Loaded:
            return RI_loadedHandler();
        case AdvertEvent::LoadFailed:
            return RI_errorHandler();
        case AdvertEvent::Shown:
            stopWaiting();
            return use_.analytics.logRewardAdRewardEvent("Reward_Interstitials_Success");
        case AdvertEvent::ShowFailed:
            showing_ = false;
            return stopWaiting();
        case AdvertEvent::RewardEarned:
            rewardEarned_ = true;
            return;
        case AdvertEvent::Dismissed:
            return RI_dismissedHandler();
    }
}

void RewardedAdverts::RI_loadedHandler() {
    // A ladder's request does not set rewardbtnclk_, so the load it starts does not by itself show
    // an advert. The test must come before stopWaiting, which clears the flag and stops the
    // spinners.
    if (rewardbtnclk_ && spinners_.anyRunning()) ShowRewardedInterstitials();
    stopWaiting();
}

void RewardedAdverts::answerWithNotice() {
    // The flag is cleared as it is read, so if several units fail after one request, the notice
    // appears once.
    if (use_.saved.consent_showed && std::exchange(rewardbtnclk_, false))
        use_.advertSetup.showNoAdvertNotice();
}

void RewardedAdverts::RI_errorHandler() {
    // Must precede stopWaiting, which clears the flag that the notice depends on.
    answerWithNotice();
    stopWaiting();
}

void RewardedAdverts::R_errorHandler(bool firstUnit) {
    answerWithNotice();
    spinners_.stopOnEarnPanel();
    if (firstUnit && !use_.timeline["MC1"].children().empty()) spinners_.stopOnLevelPanels();
}

void RewardedAdverts::RI_dismissedHandler() {
    showing_ = false;
    use_.lifecycle.continueFun();
    // A dismissal without RewardEarned pays nothing. A panel's reward is also dropped if the shell
    // is in a state before Maintitle, while a ladder's is counted in any state.
    if (std::exchange(rewardEarned_, false)) {
        if (requester_ == Requester::Ladder) {
            use_.advertGrants.countLadderAdvert();
        } else if (use_.timeline.state() >= ShellState::Maintitle) {
            use_.advertGrants.doWatchVideoAction();
        }
    }
    rewardedAd_->load();
}

}  // namespace brindlemark
