/*
 * Prepares the title screen each time it is entered: it resets flags and popups, wires the
 * buttons, sets the news button from the notices, and brings up rewards and the first-run
 * question. A button then leads to another state of the timeline or hands over to a neighbour. The
 * star list and most reward flags live in the saved state, while `reward_called_` belongs to this
 * object.
 */
#include "shell/TitleScreen.h"

#include "economy/DailyReward.h"
#include "economy/EarnPanel.h"
#include "economy/FirstRunChoice.h"
#include "economy/RewardPopups.h"
#include "economy/Wallet.h"
#include "levelroad/HostedLevel.h"
#include "platform/Platform.h"
#include "platform/time/EventLoop.h"
#include "services/NewsPanel.h"
#include "services/SignIn.h"
#include "shell/LinkConfirmation.h"
#include "shell/Links.h"
#include "shell/Notices.h"
#include "shell/SettingsPanel.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

constexpr Time kFirstRunDelay = 800ms;

}  // namespace

void TitleScreen::enter() {
    use_.hostedLevel.LevelVar = false;
    use_.hostedLevel.MenuVar = false;
    use_.timeline["Newspanel"].hide();
    use_.firstRunChoice.hide();
    // The next sign-in compares the cloud copy again.
    use_.saved.CloudCheck1.setInMemory(false);
    // The list is created only when none is stored, so that entering the title does not wipe the
    // stars already earned.
    if (!use_.saved.StarArray1.isStored()) startStarList();

    wireControls();
    use_.timeline["newsbtn"].setVisible(use_.notices.newsIsOpen());
    // The mark needs an open news button as well as a notice, since it would otherwise stand
    // beside a hidden button.
    use_.timeline["exm"].setVisible(use_.notices.newsIsOpen() && use_.notices.hasNotice());
    use_.settingsPanel.enterTitle();

    askForDailyReward();
    use_.dailyReward.showWaitingReward();
    // The question follows a player who is quick to leave, so that the first level's free help is not missed.
    use_.platform.loop.after(*this, kFirstRunDelay, [this] { use_.firstRunChoice.Begpop_Fun(); });
    use_.rewardPopups.putAway();
    use_.timeline.outerfalse();
    use_.wallet.updateCoins();
}

void TitleScreen::showCoins() {
    // The coin text is looked up only on the title, as a lookup in a state that does not place it
    // is an error. A call from another screen does nothing.
    if (use_.timeline.isAt(ShellState::Title))
        use_.timeline["coins_mc.txtCoins"].setText(use_.wallet.coins());
}

void TitleScreen::wireControls() {
    const ShellTimeline& title = use_.timeline;
    title["start_mc"].onPress(*this, &TitleScreen::onclickstartFun);
    title["levelbtn"].onPress(*this, &TitleScreen::levelbtnFun);
    title["mcearn"].onPress(*this, &TitleScreen::onEarnFun2);
    title["earnbtn2"].onPress(*this, &TitleScreen::onEarnFun2);
    title["newsbtn"].onPress(*this, &TitleScreen::onclicknews);
    title["setting_mc1"].onPress(use_.settingsPanel, &SettingsPanel::onclicksetting);
    title["showlead"].onPress(*this, [this] { use_.signIn.showLeaderBoard(); });
    title["sharebtn"].onPress(use_.links, &Links::shareGameFun);
    title["promotion"].onPress(use_.linkConfirmation, &LinkConfirmation::promotionFun);
}

void TitleScreen::startStarList() {
    List stars;
    // The count runs from 0 up to and including the last level, so a level's number can serve as
    // its index: 30 levels would give 31 entries.
    for (int level = 0; level <= totalLevels; ++level) stars.push(0);
    use_.saved.StarArray1.set(stars);
}

void TitleScreen::askForDailyReward() {
    SavedState& saved = use_.saved;
    // The first request waits for `Begpop_var` and is then recorded in `dummyvar24`. Once that is
    // set, the other branch makes one request for the lifetime of this object, however often the
    // title is entered. With neither flag set, nothing is asked.
    if (saved.Begpop_var && !saved.dummyvar24) {
        use_.dailyReward.dailyreward();
        saved.dummyvar24.set(true);
    } else if (saved.dummyvar24 && !reward_called_) {
        reward_called_ = true;
        use_.dailyReward.dailyreward();
    }
}

void TitleScreen::onclickstartFun() {
    // The stop must come before the click: the click becomes the last effect once it starts, and
    // would be cut off itself.
    use_.sounds.soundStop();
    use_.sounds.ClickSound();
    // Saved before the move, so that the game page's entry work, which runs inside goTo, finds the
    // new value.
    use_.saved.save(use_.saved.ssst, use_.saved.lastEntryNo);
    use_.timeline.goTo(ShellState::GamePage);
}

void TitleScreen::levelbtnFun() {
    use_.sounds.soundStop();
    use_.sounds.ClickSound();
    use_.timeline.goTo(ShellState::SelectionLevel);
}

void TitleScreen::onEarnFun2() {
    use_.sounds.panelSoundFun();
    use_.earnPanel.coinPanel();
}

void TitleScreen::onclicknews() {
    use_.sounds.ClickSound();
    use_.newsPanel.NewsFun();
}

}  // namespace brindlemark
