/*
 * Answers menu buttons by passing each press on to the shell through `rootAccess`, which throws
 * when no shell is set. The click sound goes the same way, through `btnSoundFun`. The music and
 * effects switches belong to the shell, and `showSwitches` copies them onto the level's settings
 * menu after a press. Where a handler needs the running level and there is none, that step is
 * skipped.
 */
#include "engine/ui/CommonCode.h"

#include "engine/contract/LevelContainer.h"
#include "engine/contract/LevelHost.h"
#include "platform/MissingError.h"

namespace brindlemark {
namespace {

constexpr int kSwitchOn = 1;
constexpr int kSwitchOff = 2;

}  // namespace

LevelHost& CommonCode::rootAccess() const {
    if (!rootAccess_) throw MissingError("shell", "rootAccess", "CommonCode");
    return *rootAccess_;
}

void CommonCode::gotostorefun() {
    btnSoundFun();
    btnSoundFun();  // the purse clicks twice
    rootAccess().EarnPanelFun();
}

void CommonCode::gotowalkthrough() {
    // `funWalkThrough` makes no sound itself, so the click is added here.
    funWalkThrough();
    btnSoundFun();
}

void CommonCode::pauseGame() {
    btnSoundFun();
    rootAccess().pauseGame();
}

void CommonCode::funpuzzlevideo() {
    // Without a level there is no puzzle to name, and the press does nothing.
    if (const LevelContainer* level = rootAccess().gamecontainer())
        rootAccess().PuzzleVideoFun(level->videoID1());
}

// Leaving a level stops every sound, so these three click afterwards.

void CommonCode::GotoLevels() {
    rootAccess().MainMenu(LevelHost::Exit::ToTitle);
    btnSoundFun();
}

void CommonCode::GotoHome() {
    rootAccess().MainMenu(LevelHost::Exit::ToLevelSelection);
    btnSoundFun();
}

void CommonCode::ResetGameFun() {
    rootAccess().MainMenu(LevelHost::Exit::ToRestart);
    btnSoundFun();
}

void CommonCode::Mlevelskipfun() {
    rootAccess().deductSkiplevelkeys(guard([this](bool granted) { level_skipfun(granted); }));
}

void CommonCode::level_skipfun(bool granted) {
    // The level is looked up when the answer arrives, not when the skip is asked for, so one that
    // has gone by then is left alone.
    LevelContainer* level = rootAccess().gamecontainer();
    if (granted && level) level->goToResult();
}

void CommonCode::bgmutefun() {
    LevelHost& shell = rootAccess();
    btnSoundFun();
    // The switch is read on both sides of the change: on before it, every sound is stopped; on
    // after it, the level restarts its music. One press therefore does one or the other.
    if (shell.bgsoundon()) audio_.stopAll();
    shell.bgsoundvarcheck();
    if (Clip* menu = settingMc()) showSwitches(*menu);
    if (LevelContainer* level = shell.gamecontainer(); level && shell.bgsoundon()) level->gamesound();
}

void CommonCode::effectmutefun() {
    // One of the two clicks is heard: the first when switching off, the second when switching on.
    btnSoundFun();
    rootAccess().effectsoundvarcheck();
    if (Clip* menu = settingMc()) showSwitches(*menu);
    btnSoundFun();
}

void CommonCode::showSwitches(Clip& menu) const {
    // Frame 1 shows a switch as on and frame 2 as off. Both are set from the shell, whichever of
    // them was pressed.
    menu["gbtnMute"].gotoAndStop(rootAccess().bgsoundon() ? kSwitchOn : kSwitchOff);
    menu["gbtnMute1"].gotoAndStop(rootAccess().effctsound() ? kSwitchOn : kSwitchOff);
}

void CommonCode::gotoshareGame() {
    rootAccess().shareGameFun();
    btnSoundFun();
}

void CommonCode::funRateUs() {
    rootAccess().rateusFun();
    btnSoundFun();
}

void CommonCode::Contact() {
    rootAccess().ContactFun2();
    btnSoundFun();
}

void CommonCode::langbtnfun() {
    rootAccess().langfun();
}

void CommonCode::outMenuClose() {
    btnSoundFun();
    if (Clip* menu = settingMc()) menu->hide();
}

void CommonCode::swoothF() {
    rootAccess().Playsound("suitcase swooth");
}

void CommonCode::sopenF() {
    rootAccess().Playsound("sopen");
}

void CommonCode::cashfallF() {
    rootAccess().Playsound("cashfall");
}

void CommonCode::coinpanelFun() {
    rootAccess().coinPanel();
}

void CommonCode::GotoTitle() {
    rootAccess().MainMenu(LevelHost::Exit::AsLastSet);
}

void CommonCode::funWalkThrough() {
    rootAccess().walkthroughFun(rootAccess().walkNO());
}

void CommonCode::levelskipfun() {
    rootAccess().rateusFun();
}

void CommonCode::funMoregame() {
    // The three handlers below come here too, so all four buttons open the same page.
    rootAccess().openMakerPage();
}

void CommonCode::funFeedBack() {
    funMoregame();
}

void CommonCode::funMorlogame() {
    funMoregame();
}

void CommonCode::funMoreBtnAction() {
    funMoregame();
}

void CommonCode::btnSoundFun() {
    rootAccess().Playsound("arrowsnd");
}

Clip* CommonCode::settingMc() const {
    // The result can be null, so callers test it before they touch the menu.
    const LevelContainer* level = rootAccess().gamecontainer();
    return level ? level->settingMc() : nullptr;
}

}  // namespace brindlemark
