/*
 * Draws the level tiles from the saved state and turns taps into changes of the shell's state.
 * Entering attaches the screen, wires its controls and shows the page of the current level, and
 * showing a page redraws its tiles. A tap on a tile saves that level as the current one, and the
 * loading page reads it from there. The rule that picks a tile's look also decides whether a tap
 * may start the level.
 */
#include "levelroad/LevelSelection.h"

#include "economy/EarnPanel.h"
#include "economy/Wallet.h"
#include "platform/Platform.h"
#include "platform/display/Stage.h"
#include "services/Feedback.h"
#include "shell/Links.h"
#include "shell/LockedLevelPanel.h"
#include "shell/Notices.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"
#include "shell/Symbols.h"
#include "shell/TitleScreen.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

/// A tile's frames.
enum Look { kLocked = 1, kOpen = 2, kCompleted = 3, kLastEntered = 4, kStarted = 5 };

constexpr int kLevelsOnAPage = 18;
constexpr int kPages = 3;
constexpr Time kSlideTime = 500ms;

// The order of the tests is the rule: a completed level that was also entered last shows
// kCompleted, and one entered last shows kLastEntered even when it is among the started ones.
// kLocked is what remains.
Look lookOf(const SavedState& saved, int level) {
    if (saved.isCompleted(level)) return kCompleted;
    if (saved.lastEntryNo == level) return kLastEntered;
    if (saved.PlayingLevel.contains(level)) return kStarted;
    return saved.NLevelOpenedArr.contains(level) ? kOpen : kLocked;
}

// Levels count from 1, so 18 gives 17 / 18 + 1 = 1 and 19 gives 18 / 18 + 1 = 2. A number that is
// no level falls back to the first page.
int pageOf(int level) {
    return isLevel(level) ? (level - 1) / kLevelsOnAPage + 1 : 1;
}

/// The pages stand side by side on one wall. This is the wall's x while `lpan` shows its present page.
float wallOffset(const Clip& lpan) {
    return -lpan["wall"].child("page", lpan.currentFrame()).x();
}

}  // namespace

Clip* LevelSelection::levels() const {
    if (!use_.timeline.isAt(ShellState::SelectionLevel)) return nullptr;
    return use_.timeline.root().find("mMc2.level_mc.levels");
}

void LevelSelection::enter() {
    use_.timeline["rewardPanel"].hide();
    use_.timeline.outerfalse();
    use_.timeline["mMc2"].addChild(use_.symbols.getClass("level_mc"));
    use_.saved.openLevel(1);
    use_.wallet.updateCoins();

    // The content is there only once level_mc has been attached above, and only in the
    // SelectionLevel state.
    Clip& screen = *levels();
    wireControls(screen);
    screen["newsbtn"].setVisible(use_.notices.newsIsOpen());
    screen["exm"].setVisible(use_.notices.newsIsOpen() && use_.notices.hasNotice());
    goTotalLevel();
}

void LevelSelection::wireControls(Clip& screen) {
    screen["home"].onPress(*this, &LevelSelection::onclcikHomebtn2);
    screen["stmc"].onPress(*this, &LevelSelection::onclcikmcearn);
    screen["keymc"].onPress(*this, &LevelSelection::onclcikmcearn2);
    screen["newsbtn"].onPress(use_.titleScreen, &TitleScreen::onclicknews);
    screen["sharebtn"].onPress(use_.links, &Links::shareGameFun);
    screen["contactbtn"].onClick(*this, [this] { use_.feedback.ContactFun1(); });
    use_.links.wireContactRow(screen);
}

void LevelSelection::updateCoins1() {
    Clip* screen = levels();
    if (!screen) return;
    (*screen)["coins_mc.txtCoins"].setText(use_.wallet.coins());
    (*screen)["keymc.txtCoins"].setText(use_.wallet.keys());
}

void LevelSelection::hideBadge() {
    if (Clip* screen = levels()) (*screen)["exm"].hide();
}

void LevelSelection::goTotalLevel() {
    showPage(pageOf(use_.saved.ssst));
    Clip& lpan = (*levels())["lpan"];
    lpan["wall"].setX(wallOffset(lpan));
}

void LevelSelection::showPage(int page) {
    Clip& lpan = (*levels())["lpan"];
    // The frame number is the page number. It must change first: the buttons are looked up on the
    // new frame, and levelCheck_fun2 draws the page that currentFrame names.
    lpan.gotoAndStop(page);
    if (Clip* next = lpan.find("btn1")) next->onClick(*this, &LevelSelection::nextPage);
    if (Clip* previous = lpan.find("btn2")) previous->onClick(*this, &LevelSelection::prevPage);
    levelCheck_fun2();
}

void LevelSelection::turnPage(int step) {
    use_.sounds.btnSoundFun();
    use_.sounds.Playsound("levelmove");
    Clip& lpan = (*levels())["lpan"];
    // Pages wrap both ways: back from page 1 is (1 - 1 - 1 + 3) % 3 + 1 = 3, and on from page 3 is
    // page 1. Adding kPages keeps the remainder from going negative.
    showPage((lpan.currentFrame() - 1 + step + kPages) % kPages + 1);
    use_.platform.stage.tweens().to(
        *this, lpan["wall"], {.x = wallOffset(lpan), .time = kSlideTime, .ease = {Ease::Cubic, Ease::Out}});
}

void LevelSelection::levelCheck_fun2() {
    Clip* screen = levels();
    if (!screen) return;
    SavedState& saved = use_.saved;
    Clip& lpan = (*screen)["lpan"];
    for (int level = 1; level <= totalLevels; ++level) {
        if (pageOf(level) != lpan.currentFrame()) continue;
        // A started or completed level counts as opened too. The set is brought up to date for the
        // levels of the shown page only.
        if (saved.PlayingLevel.contains(level) || saved.isCompleted(level)) saved.NLevelOpenedArr.add(level);
        Clip& tile = lpan["wall"].child("page", pageOf(level)).child("L", level);
        tile.gotoAndStop(lookOf(saved, level));
        tile["Lnum"].setText(level);
        tile.onClick(*this, [this, level] { onSlideChange(level); });
    }
}

void LevelSelection::onSlideChange(int level) {
    use_.sounds.btnSoundFun();
    // Saved before the lock is checked, so a locked tile also becomes the current level.
    use_.saved.save(use_.saved.ssst, level);
    LoadCheck1(level);
}

void LevelSelection::LoadCheck1(int level) {
    SavedState& saved = use_.saved;
    // A level that is completed, started or last entered passes here even when the opened set
    // lacks it.
    if (lookOf(saved, level) == kLocked) return use_.lockedLevelPanel.cantUsefun();
    saved.NLevelOpenedArr.add(level);
    saved.PlayingLevel.add(level);
    GameLoadfun1();
}

void LevelSelection::GameLoadfun() {
    use_.sounds.ClickSound();
    GameLoadfun1();
}

// Takes no level: the loading page opens the one that ssst holds, so it must be saved there first.
void LevelSelection::GameLoadfun1() {
    use_.saved.save(use_.saved.levelComplete, false);
    use_.timeline.goTo(ShellState::GamePage);
}

void LevelSelection::onclcikHomebtn2() {
    use_.sounds.ClickSound();
    use_.timeline.goTo(ShellState::Title);
}

void LevelSelection::onclcikmcearn() {
    use_.sounds.ClickSound();
    use_.earnPanel.coinPanel();
}

void LevelSelection::onclcikmcearn2() {
    use_.sounds.ClickSound();
    use_.earnPanel.keyPanel();
}

}  // namespace brindlemark
