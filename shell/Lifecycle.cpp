/*
 * Stops and restarts the game around interruptions. Both ways of pausing silence the sounds, show
 * a popup and end in pauseAndSave(), which halts a hosted level, collects its progress and writes
 * the file. continueFun() undoes this: it restores the frame rate, removes the popups and gives
 * the level its sound and then its input.
 */
#include "shell/Lifecycle.h"

#include "engine/contract/LevelContainer.h"
#include "levelroad/HostedLevel.h"
#include "levelroad/LevelCompletion.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/display/Stage.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"
#include "shell/saved/LevelRecords.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

// One frame in a hundred seconds: the stage all but stands still without a rate of zero.
constexpr double kStandstillFrameRate = 0.01;

}  // namespace

void Lifecycle::setUp() {
    use_.platform.device.listen(DeviceEvent::Deactivate, *this, [this] { deActivate(); });
    use_.platform.device.listen(DeviceEvent::Activate, *this, [this] { Activate(); });
    // The first popup takes a tap on itself, the second only on its button; both resume in the
    // same way.
    use_.timeline["popupMc"].onPress(*this, &Lifecycle::continueFun);
    use_.timeline["popupMc1.continu"].onPress(*this, &Lifecycle::continueFun);
}

// Depends on the order of the ShellState values. Before UiPackage the game exits without saving,
// after it the game pauses and stays, and at UiPackage itself both tests hold, so it saves and
// then exits.
void Lifecycle::deActivate() {
    use_.sounds.stopAll();
    if (use_.timeline.state() >= ShellState::UiPackage) {
        use_.timeline["popupMc1"].hide();
        use_.timeline["popupMc"].show();
        pauseAndSave();
    }
    if (use_.timeline.state() <= ShellState::UiPackage) use_.platform.device.exit();
}

bool Lifecycle::waitsForTheTap() const {
    return use_.timeline["popupMc"].visible();
}

bool Lifecycle::isPaused() const {
    return waitsForTheTap() || use_.timeline["popupMc1"].visible();
}

// Restores the frame rate alone; the level's pause flag stays set until continueFun().
void Lifecycle::Activate() {
    use_.platform.stage.setFrameRate(kNormalFrameRate);
}

void Lifecycle::pauseGame() {
    use_.sounds.stopAll();
    use_.timeline["popupMc1"].show();
    pauseAndSave();
}

// The level and the sound switches put their values into the saved state first, so that
// MainStorage() writes them too.
void Lifecycle::pauseAndSave() {
    if (LevelContainer* level = use_.hostedLevel.gamecontainer()) pauseLevel(*level);
    use_.sounds.putSwitches();
    use_.saved.MainStorage();
}

void Lifecycle::pauseLevel(LevelContainer& level) {
    use_.platform.stage.setFrameRate(kStandstillFrameRate);
    level.setPausevar(true);
    // Progress is noted under the current level, ssst, only if that level is in play; its record
    // is stored in either case.
    if (level.inPlay()) {
        level.removel();
        use_.saved.PROGRESS_COUNT.setAt(use_.saved.ssst, level.pcount());
    }
    use_.levelRecords.storeData1(level.record());
}

void Lifecycle::continueFun() {
    use_.platform.stage.setFrameRate(kNormalFrameRate);
    // Before this state deActivate() shows no popup, so there is nothing to take away.
    if (use_.timeline.state() < ShellState::UiPackage) return;

    use_.timeline["popupMc"].hide();
    use_.timeline["popupMc1"].hide();
    // Silence comes first, or it would cut off the click that follows.
    use_.sounds.stopAll();
    use_.sounds.ClickSound();
    if (LevelContainer* level = use_.hostedLevel.gamecontainer()) {
        soundreset(*level);
        UrateusFun(*level);
    } else if (use_.saved.bgsoundon) {
        use_.sounds.gamesound1();
    }
}

void Lifecycle::soundreset(LevelContainer& level) {
    level.setPausevar(false);
    // A level at kCong gets the congratulation sound, one at kStart or kInst gets none from here,
    // and any other gets its own music.
    if (level.isAt(levelState::kCong)) {
        use_.levelCompletion.congsound();
    } else if (!level.isAt(levelState::kStart) && !level.isAt(levelState::kInst)) {
        level.gamesound();
    }
    use_.saved.MainStorage();
}

void Lifecycle::UrateusFun(LevelContainer& level) {
    // The same test as in pauseLevel(), so only a level in play is set going again.
    if (level.inPlay()) level.resumePlay();
}

}  // namespace brindlemark
