/*
 * Runs a two-page panel whose current frame number is the currency being earned, so the advert
 * amount and the watch button both follow from the frame. Opening and turning the panel go through
 * earnCoins, which redraws the page and pops the panel in only if it was closed. calEarnPage has
 * to come first, because the opening methods dereference the holder that it creates.
 */
#include "economy/EarnPanel.h"

#include "economy/Wallet.h"
#include "economy/help/HelpStateMachine.h"
#include "engine/contract/LevelContainer.h"
#include "levelroad/HostedLevel.h"
#include "levelroad/LevelCompletion.h"
#include "platform/Platform.h"
#include "platform/time/EventLoop.h"
#include "services/AdvertSpinners.h"
#include "services/RewardedAdverts.h"
#include "shell/PopIn.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"
#include "shell/Symbols.h"

namespace brindlemark {

namespace {

enum Face { kNormal = 1, kPressed = 2 };

constexpr Time kPressedLookTime = 200ms;
constexpr Time kSilenceAfter = 500ms;

}  // namespace

void EarnPanel::calEarnPage() {
    mcEarnCoins_ = Clip::create(use_.platform.stage, "mcEarnCoins");
    mcEarnCoins_->addChild(use_.symbols.getClass("earncoin_mc")).setName("mcEarnCoins");
    mcEarnCoins_->hide();
    use_.timeline["Emc1"].addChild(mcEarnCoins_);
    panel().onPress(*this, &EarnPanel::earnCoinsActivity);
}

void EarnPanel::coinPanel() {
    use_.helpStates.LevelID = HelpState::None;
    openOnCoins();
}

void EarnPanel::keyPanel() {
    use_.helpStates.LevelID = HelpState::None;
    // This opens on whichever page was last shown. If that was the coins page, earnfun2 then
    // clicks and redraws, with no second pop-in because the panel is open by now.
    earnCoins();
    earnfun2();
}

void EarnPanel::EarnPanelFun() {
    coinPanel();
    use_.platform.loop.after(*this, kSilenceAfter, [this] {
        if (use_.hostedLevel.gamecontainer()) use_.sounds.stopAll();
    });
}

void EarnPanel::openOnCoins() {
    // The frame is set first, since earnCoins reads the amount and the watch button from it.
    panel().gotoAndStop(static_cast<int>(Currency::Coins));
    earnCoins();
}

void EarnPanel::earnCoins() {
    AdvertSpinners::stopIn(panel());
    watchFace().gotoAndStop(kNormal);
    panel()["amount"].setText(advertReward(page()));
    if (!isOpen()) {
        showCoinsPanel(true);
        popIn(*this, panel());
    }
    use_.wallet.updateCoins();
}

void EarnPanel::turnTo(Currency currency) {
    if (page() == currency) return;
    use_.sounds.ClickSound();
    panel().gotoAndStop(static_cast<int>(currency));
    earnCoins();
}

void EarnPanel::showCoinsPanel(bool shown) {
    AdvertSpinners::stopIn(panel());
    mcEarnCoins_->setVisible(shown);
    LevelContainer* level = use_.hostedLevel.gamecontainer();
    if (!level) return;
    // Closing over a level at kCong leaves here with congsound, before stopAll and without
    // gamesound.
    if (!shown && level->isAt(levelState::kCong)) return use_.levelCompletion.congsound();
    use_.sounds.stopAll();
    if (!shown) level->gamesound();
}

void EarnPanel::hide() {
    if (!isOpen()) return;
    AdvertSpinners::stopIn(panel());
    mcEarnCoins_->hide();
}

void EarnPanel::showBalances() {
    if (!mcEarnCoins_) return;
    panel()["TtxtCoins1"].setText(use_.wallet.coins());
    panel()["keybox.TtxtCoins1"].setText(use_.wallet.keys());
}

void EarnPanel::earnCoinsActivity(const PointerEvent& event) {
    const std::string& name = event.target.name();
    if (name == "btnClose") {
        close();
    } else if (name == "cash") {
        earnfun1();
    } else if (name == "key") {
        earnfun2();
    } else if (name == "mcWatchVideo") {
        pressWatchButton();
        use_.rewardedAdverts.displayIncentivizedAd();
    } else if (name == "mcWatchVideo4") {
        pressWatchButton();
        use_.rewardedAdverts.displayIncentivizedAd1();
    }
}

void EarnPanel::close() {
    // Goes before the click, because with a level hosted it can stop all sounds and would cut the
    // click off.
    showCoinsPanel(false);
    use_.sounds.ClickSound();
    use_.helpStates.checkYouHaveEnoughCoins();
}

Clip& EarnPanel::watchFace() const {
    return panel()[page() == Currency::Coins ? "mcWatchVideo.q11" : "mcWatchVideo4.q11"];
}

void EarnPanel::pressWatchButton() {
    use_.sounds.ClickSound();
    watchFace().gotoAndStop(kPressed);
    // The face is looked up again when the time is up. If the page was turned meanwhile, the new
    // page's face is reset, and the old one is put right by earnCoins when its page returns.
    use_.platform.loop.after(*this, kPressedLookTime, [this] { watchFace().gotoAndStop(kNormal); });
}

}  // namespace brindlemark
