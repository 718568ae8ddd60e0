/*
 * Pays out rewards from two separate popups. For an advert, `rewardPopVis` arms the claim button,
 * the claim pays and starts a flight, and the landing refreshes the figures and closes the popup
 * after a pause. For an update, the offer depends on a saved flag and a version match, and its
 * claim closes the panel at once. The wallet is paid before either flight starts, so no coins or
 * keys depend on a landing.
 */
#include "economy/RewardPopups.h"

#include "economy/EarnPanel.h"
#include "economy/RewardFlight.h"
#include "economy/Wallet.h"
#include "platform/Platform.h"
#include "platform/time/EventLoop.h"
#include "services/UpdateChecker.h"
#include "shell/PopIn.h"
#include "shell/Settings.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

constexpr int kUpdateRewardCoins = 10;
constexpr Time kLingerAfterClaim = 800ms;
constexpr float kSpentButtonAlpha = 0.35F;

}  // namespace

Clip& RewardPopups::rewardpop() const {
    return use_.timeline["rewardpop"];
}

void RewardPopups::rewardPopVis(Currency currency) {
    Clip& popup = rewardpop();
    // The values of `Currency` double as the popup's frame numbers, so renumbering them would show
    // the wrong page.
    popup.gotoAndStop(static_cast<int>(currency));
    popup["xtxt"].setText(advertReward(currency));
    popup["clm1"].setAlpha(1);
    popup["clm1"].onPress(*this, &RewardPopups::RewardAdFun);
    showBalances();
    popup.show();
    popIn(*this, popup);
}

void RewardPopups::showBalances() {
    rewardpop()["txtCoins"].setText(use_.wallet.coins());
    rewardpop()["TtxtKey"].setText(use_.wallet.keys());
}

void RewardPopups::RewardAdFun() {
    Clip& popup = rewardpop();
    use_.sounds.ClickSound();
    // Taking the handler off prevents a second claim, and `RCoinAnim` later reads its absence as a
    // sign that no new reward has been shown.
    popup["clm1"].off(Event::Press, *this);
    popup["clm1"].setAlpha(kSpentButtonAlpha);

    const Currency currency = use_.earnPanel.page();
    use_.wallet.earn(currency, advertReward(currency));
    const bool coins = currency == Currency::Coins;
    use_.sounds.Playsound("coinboxsnd");
    // The balance has already changed, but this popup's own figures follow only when the flight
    // lands.
    flyReward(*this, popup[coins ? "coin1" : "key1"], popup["prize"], popup[coins ? "coinGoal" : "keyGoal"],
              [this] { RCoinAnim(); });
}

void RewardPopups::RCoinAnim() {
    showBalances();
    use_.platform.loop.after(*this, kLingerAfterClaim, [this] {
        // `rewardPopVis` may have run again during the pause. It arms the button anew, and hiding
        // the popup then would take away a reward that is still unclaimed.
        const bool showsNewReward = rewardpop()["clm1"].listeners().has(Event::Press);
        if (!showsNewReward) rewardpop().hide();
    });
}

// A popup on show is left alone: stopping its flight would keep it from ever landing and closing the popup.
void RewardPopups::putAway() {
    Clip& popup = rewardpop();
    if (popup.visible()) return;
    popup.gotoAndStop(static_cast<int>(Currency::Coins));
    for (const char* flight : {"coin1", "key1"}) popup[flight].gotoAndStop(1);
}

void RewardPopups::offerUpdateReward() {
    Clip& panel = use_.timeline["rewardPanel"];
    // A version that does not match leaves the flag set, so the offer can still appear on a later
    // call.
    if (!use_.saved.IsUpdateClicked || use_.updateChecker.version1 != use_.settings.CurrentVer) {
        return panel.hide();
    }
    panel["xtxt"].setText(kUpdateRewardCoins);
    panel["claim"].onPress(*this, &RewardPopups::ClaimBonus);
    panel.show();
    popIn(*this, panel);
}

void RewardPopups::ClaimBonus() {
    Clip& panel = use_.timeline["rewardPanel"];
    panel.hide();
    // Cleared first, so that no write of the file holds both the coins and the offer.
    use_.saved.IsUpdateClicked.set(false);
    use_.wallet.earn(Currency::Coins, kUpdateRewardCoins);
    use_.sounds.ClickSound();

    // Only the sound and the flight need the counter; without one the coins are paid all the same.
    if (const Clip* counter = use_.timeline.root().find("coins_mc")) {
        use_.sounds.Playsound("coinboxsnd");
        flyReward(*this, use_.timeline["bonusCoins"], panel["coin"], *counter);
    }
}

}  // namespace brindlemark
