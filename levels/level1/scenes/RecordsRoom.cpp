#include "levels/level1/scenes/RecordsRoom.h"

#include "levels/level1/views/Views.h"

namespace brindlemark::level1 {

void RecordsRoom::main2Handler() {
    screen.enabletrue();
    views_.wireHotspots(kTypewriter, kExitLock);
    refresh();
    progress.NProgresscheck1();
}

void RecordsRoom::refresh() {
    for (const char* paper : {"obj6", "mov6"}) screen[paper].setVisible(steps.puzzle6 < kDone);
    for (const char* box : {"obj9", "mov9"}) screen[box].setVisible(steps.puzzle9 < kDone);
    refreshTerminal();
    refreshDrawer();
    refreshExit();
}

void RecordsRoom::showLock(std::string_view roomView, int step) {
    screen[roomView].gotoAndStop(step >= kCodeAccepted ? "a3" : step >= kAwake ? "a2" : "a1");
}

void RecordsRoom::refreshTerminal() {
    showLock("mc8", steps.puzzle8);
    screen["mov7"].setVisible(steps.puzzle8 < kCodeAccepted);
    // The solved screen is the clue to the Box. The Box can be opened first, so both must be done.
    screen["mov8"].setVisible(steps.puzzle8 < kLockDone || steps.ipuzzle4 < kCodeAccepted);
}

void RecordsRoom::refreshDrawer() {
    screen["zoom52"].setVisible(steps.puzzle26 >= kDone && steps.puzzle10 < kOpened);
    screen["mov10"].setVisible(steps.puzzle10 < kEmptied);
    if (steps.puzzle10 < kOpened) return;
    screen["mc10"].gotoAndStop("a2");
    screen["mc10.obj10"].setVisible(steps.puzzle10 < kEmptied);
}

void RecordsRoom::refreshExit() {
    showLock("mc11", steps.puzzle11);
    screen["mov11"].setVisible(steps.puzzle11 < kCodeAccepted);
    // The lock is done once its close-up has gone, whether it ran to its end or the game was left during it.
    if (steps.puzzle11 == kCodeAccepted && !panell.shows(labelOf(kExitLock))) {
        strip.visiblefalse(kClueFromBox);
        steps.puzzle11 = kLockDone;
    }
    if (!door().isPlaying()) {
        door().attachScripts(*this, {{"a1", [this] { doorfun1(); }}, {"a2", [this] { doorfun2(); }}});
    }
    if (tasks.tasvar2 >= Objectives::kDone) after(1000ms, [this] { finish.goToResult(); });
}

void RecordsRoom::doorfun1() {
    if (steps.puzzle11 < kLockDone) return;
    sounds.playsoundk("dooropen");
    door().play();
}

void RecordsRoom::doorfun2() {
    door().stop();
    tasks.complete(tasks.tasvar2);
}

}  // namespace brindlemark::level1
