/*
 * Runs the panel at a level's end as a chain of timeline callbacks. `show` fills the panel, wires
 * its buttons and lets `congpanstop` pick the start: prompts at once for a skipped level, the
 * stars for the last level or a claimed chest, and otherwise the chest, which pays before the
 * stars run. Each step hangs the next on a frame or label, with this object as owner, so that
 * `dismiss` can cut the chain. Unless the level was skipped, `nextstop_` stays set until the stars
 * settle, and holds back the buttons that leave or replay.
 */
#include "levelroad/Congratulation.h"

#include <algorithm>
#include <array>
#include "shell/LinkOpener.h"

#include "economy/RateUs.h"
#include "economy/Wallet.h"
#include "engine/contract/LevelContainer.h"
#include "levelroad/HostedLevel.h"
#include "levelroad/LevelCompletion.h"
#include "levelroad/LevelSelection.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/time/EventLoop.h"
#include "services/SignIn.h"
#include "shell/LinkConfirmation.h"
#include "shell/LockedLevelPanel.h"
#include "shell/Settings.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

enum StarFrame { kUnlit = 1, kLit = 2 };
enum ClaimFrame { kAtRest = 1, kPressed = 2 };

/// The chest and its coins rest on their first frame and start from this one.
constexpr int kFirstMovingFrame = 2;
constexpr Time kPressedLook = 200ms;

constexpr int kRateUsEvery = 5;
constexpr std::array kSignInLevels{3, 9, 13, 17, 21, 24};

/// The label at which that star starts its flight. The one after the last star ends the row.
std::string starLabel(int number) {
    return "s" + std::to_string(number);
}

}  // namespace

// Needs a hosted level: the container is used without a check. The panel belongs to that level, so
// it is looked up afresh each time and never kept across a change of level.
Clip& Congratulation::panel() const {
    return *use_.hostedLevel.gamecontainer()->mcGameCong();
}

void Congratulation::show(const LevelResult& result) {
    // Comes first, because it clears `nextstop_`, which is set for the new result two lines below.
    dismiss();
    result_ = result;
    nextstop_ = !result.skipped;
    fillPanel();
    showPromotionTile();
    Nxtadd();
    congpanstop();
}

void Congratulation::dismiss() {
    release();
    nextstop_ = false;
    // The stars switch input off for the whole stage. If they are cut short, `settleStars` never
    // runs, and without this line nothing here would switch it on again.
    use_.timeline.root().setInput(true);
}

void Congratulation::fillPanel() {
    panel()["timeText"].setText(timeText(result_.seconds));
    panel()["scorepan.score1"].setText(result_.score);
    panel()["starText"].setText(use_.wallet.coins());
    panel()["levelNo.txt"].setText(result_.level);
    panel()["reward"].hide();
    panel()["star"].gotoAndStop(starLabel(1));
}

void Congratulation::showPromotionTile() {
    Clip& tile = panel()["promo1"];
    tile.gotoAndStop(static_cast<int>(use_.saved.fpromo1));
    // Stores the tile for the next visit, wrapping after the last: with four frames, frame 3
    // stores 4 and frame 4 stores 1.
    use_.saved.fpromo1.set(static_cast<std::uint32_t>(tile.currentFrame() % tile.totalFrames() + 1));
}

void Congratulation::Nxtadd() {
    // After the last level there is nothing to go on to, so the button for more games takes the
    // place of `mcNext`, and the second promotion is hidden.
    const bool lastLevel = result_.level == totalLevels;
    Clip& buttons = panel()["moveX"];
    buttons["mcNext"].setVisible(!lastLevel);
    buttons["nmoreg"].setVisible(lastLevel);
    panel()["promo2"].setVisible(!lastLevel);

    const auto moreGames = [this] { use_.linkConfirmation.promotionFun(); };
    buttons["nmoreg"].onPress(*this, moreGames);
    buttons["mcNext"].onPress(*this, &Congratulation::NextlevelFun);
    buttons["Home_btn"].onPress(*this, &Congratulation::Home_btnCong);
    buttons["playagnbtn1"].onPress(*this, &Congratulation::Nplayagnfn);
    buttons["Rate_Mc"].onPress(*this, &Congratulation::RateCongFun);
    panel()["promo1"].onPress(*this, &Congratulation::newpromocongfun);
    panel()["promo2"].onPress(*this, moreGames);
}

void Congratulation::congpanstop() {
    if (result_.skipped) {
        panel()["star.s1"].gotoAndStop(kLit);  // one star for show, with no sequence and no record of it
        return congpanelvisible();
    }
    // The last level has no chest, and a chest pays once per level. This way leads past
    // `congpanelvisible`, so a replay with a claimed chest shows no prompts.
    if (result_.level == totalLevels || use_.saved.completed.has(chestKey(result_.level)))
        return starnewfun();
    rewardvisible();
}

void Congratulation::rewardvisible() {
    use_.timeline.outerfalse();
    use_.sounds.stopAll();
    use_.sounds.Playsound("suitcase open ");

    Clip& reward = panel()["reward"];
    reward["starText"].setText(use_.wallet.coins());
    reward.show();
    Clip& box = reward["box"];
    box.gotoAndPlay(kFirstMovingFrame);
    // The claim button is wired only on the box's last frame, so a tap while the chest is still
    // opening does nothing.
    box.attachScripts(*this, {{box.totalFrames(), [this] { EndReward(); }}});
}

void Congratulation::EndReward() {
    Clip& box = panel()["reward.box"];
    box.stop();
    box["coina.ctxt"].setText(chestAmount());
    box["claim"].onPress(*this, &Congratulation::calimclosefun);
}

void Congratulation::calimclosefun() {
    Clip& box = panel()["reward.box"];
    // Taken off at the first press, so that a second tap can't restart the coins and have the
    // chest paid twice.
    box["claim"].off(Event::Press, *this);
    box["btn"].gotoAndStop(kPressed);
    use_.platform.loop.after(*this, kPressedLook, [this] { panel()["reward.box.btn"].gotoAndStop(kAtRest); });
    use_.sounds.Playsound("coinboxsnd");

    Clip& coins = panel()["reward.coinanim"];
    coins.gotoAndPlay(kFirstMovingFrame);
    // Payment waits for the coins' last frame. If the panel is dismissed before that, the chest is
    // neither paid nor marked as claimed.
    coins.attachScripts(*this, {{coins.totalFrames(), [this] { NcoinanimStop(); }}});
}

void Congratulation::NcoinanimStop() {
    panel()["reward.coinanim"].stop();
    panel()["reward"].hide();

    // The coins and the mark that the chest is empty go into the same write of the file.
    use_.saved.completed.mark(chestKey(result_.level));
    use_.wallet.earn(Currency::Coins, chestAmount());

    congpanelvisible();
    // `rewardvisible` stopped every sound, including the music and trumpet begun when the level
    // was completed, so both start again here.
    use_.levelCompletion.congsound();
    use_.sounds.Playsound("Trumpet");
    starnewfun();
}

void Congratulation::starnewfun() {
    use_.timeline.root().setInput(false);
    std::vector<FrameScript> scripts;
    for (int number = 1; number <= kMostStars; ++number) {
        scripts.push_back({starLabel(number), [this, number] { reachStar(number); }});
    }
    // One label beyond the last star, where the row always ends, however many stars were earned.
    scripts.push_back({starLabel(kMostStars + 1), [this] { settleStars(); }});
    panel()["star"].attachScripts(*this, std::move(scripts));
}

// Lets the row play on for an earned star and jumps to the end label at the first unearned one.
// With one star, `s1` plays with its sound and `s2` jumps straight to `settleStars`.
void Congratulation::reachStar(int number) {
    Clip& row = panel()["star"];
    if (number > result_.stars) return row.gotoAndStop(starLabel(kMostStars + 1));
    row.play();
    use_.sounds.Playsound("starfix");
}

void Congratulation::settleStars() {
    Clip& row = panel()["star"];
    row.stop();
    for (int number = 1; number <= kMostStars; ++number) {
        // Sets every star explicitly, since the row may have jumped past the labels of the
        // unearned ones.
        row.child("s", number).gotoAndStop(number <= result_.stars ? kLit : kUnlit);
    }
    nextstop_ = false;
    use_.timeline.root().setInput(true);
}

void Congratulation::congpanelvisible() {
    // Levels 5, 10, 15 and so on ask for a rating until `ULrateusstar` is set. None of the sign-in
    // levels is a multiple of 5, so one visit opens at most one of the two prompts.
    if (!use_.saved.ULrateusstar && result_.level % kRateUsEvery == 0) use_.rateUs.rateuspanell();
    const bool asksToSignIn = std::ranges::count(kSignInLevels, result_.level) > 0;
    if (asksToSignIn && use_.signIn.isSupported() && !use_.signIn.isSignedIn()) use_.signIn.showPrompt();
}

void Congratulation::NextlevelFun() {
    if (nextstop_) return;
    SavedState& saved = use_.saved;
    const int next = result_.level + 1;
    saved.lastEntryNo.set(result_.level);
    use_.hostedLevel.MainMenu(LevelHost::Exit::AsLastSet);
    // `ssst` moves on only after `MainMenu` has stored and unloaded the level being left. If the
    // next level is still locked, the player stays in the shell with the locked panel.
    saved.save(saved.ssst, next);
    if (!saved.NLevelOpenedArr.contains(next)) return use_.lockedLevelPanel.cantUsefun();
    use_.levelSelection.GameLoadfun();
}

void Congratulation::Home_btnCong() {
    // Leaving stops every sound, so the tap is heard after it.
    if (!nextstop_) use_.hostedLevel.MainMenu(LevelHost::Exit::AsLastSet);
    use_.sounds.ClickSound();
}

void Congratulation::Nplayagnfn() {
    if (nextstop_) return;
    dismiss();
    // `levelComplete` is what marks a result as skipped, so it is cleared to have the replay
    // graded. `lastEntryNo` goes back to this level, as completing it had moved the entry on to
    // the next.
    use_.saved.levelComplete.set(false);
    use_.saved.save(use_.saved.lastEntryNo, result_.level);
    use_.timeline.outerfalse();
    use_.sounds.stopAll();
    use_.sounds.Playsound("Marrowsnd");
    use_.hostedLevel.startOver();
}

void Congratulation::RateCongFun() {
    use_.rateUs.rateusFun();
    use_.sounds.ClickSound();
}

void Congratulation::newpromocongfun() {
    use_.sounds.ClickSound();
    // Reads the frame on show, because `fpromo1` already holds the tile for the next visit.
    use_.linkOpener.open(linkAt(use_.settings.newpromarr, panel()["promo1"].currentFrame()));
}

}  // namespace brindlemark
