#include "levels/level1/scenes/Study.h"

#include <algorithm>

#include "levels/level1/views/Views.h"

namespace brindlemark::level1 {

void Study::main1Handler() {
    if (rules.introductionIsDone()) steps.zpuzzlesolved1 = kDone;
    views_.wireHotspots(kNoCloseUp, kScanner);
    refresh();
    progress.NProgresscheck1();
    resumeTutorial();
}

void Study::resumeTutorial() {
    screen["Tut1"].hide();
    tutorial.isUntouched() ? tutorial.tutorialfun1() : tutorial.restore();
    if (rules.introductionIsDone() && (tutorial.tutostart1() || tutorial.tutofinish1())) tasks.presentOnce();

    Clip& finalNote = screen["FinalTut"];
    finalNote["btclose"].onPress(tutorial, &Tutorial::Tutclosefun);
    finalNote.setVisible(tutorial.finalNoteIsDue());
}

void Study::refresh() {
    for (const char* paper : {"obj2", "mov3"}) screen[paper].setVisible(steps.puzzle3 < kDone);
    refreshTerminal();
    refreshDrawer();
    refreshDoor();
}

void Study::refreshTerminal() {
    screen["mov2"].setVisible(steps.puzzle2 < kTerminalDone);
    // It has a frame for each step up to the switch.
    screen["mc2"].gotoAndStop(1 + std::min<int>(steps.puzzle2, kScannerSwitchedOn));
}

void Study::refreshDrawer() {
    screen["zoom51"].setVisible(steps.puzzle25 >= kDone && steps.puzzle4 < kOpened);
    screen["mov4"].setVisible(steps.puzzle4 < kEmptied);
    if (steps.puzzle4 < kOpened) return;
    screen["mc4"].gotoAndStop("a2");
    screen["mc4.obj4"].setVisible(steps.puzzle4 < kEmptied);
}

void Study::refreshDoor() {
    if (steps.puzzle5 < kCardAccepted) return;
    // The scan is over once its close-up has gone, whether it ran to its end or the game was left during it.
    if (!panell.shows(labelOf(kScanner))) steps.puzzle5 = kScanned;
    screen["mov5"].hide();

    Clip& door = screen["mc5"];
    if (steps.puzzle12 >= kDone) {
        door.gotoAndStop("a2");
        return doorStandsOpen();
    }
    if (door.isPlaying()) return;
    // The way through is offered only once the player has seen the door open, and nothing else is pressed
    // meanwhile.
    screen["main2"].hide();
    screen.enablefalse();
    door.attachScripts(*this, {{"a2", [this] { doorOpened(); }}});
    sounds.playsoundk("dooropen");
    door.gotoAndPlay("a1");
}

void Study::doorOpened() {
    screen["mc5"].stop();
    screen.enabletrue();
    steps.puzzle12 = kDone;
    doorStandsOpen();
}

void Study::doorStandsOpen() {
    screen["main2"].show();
    tasks.complete(tasks.tasvar1);
}

}  // namespace brindlemark::level1
