/*
 * Takes a dropped card only once the study terminal is done, and closes itself after the scan.
 */
#include "levels/level1/views/Scanner.h"

namespace brindlemark::level1 {

void Scanner::panelln5fun2() {
    runStates({state("a1", &Scanner::mc5afun1), cue("s1", "scan"), state("a2", &Scanner::mc5afun2)});
}

void Scanner::mc5afun1() {
    clip()["greenlight"].setVisible(isOn());
    if (steps.puzzle5 >= kCardAccepted) return clip().gotoAndStop("a2");
    // The message area is active either way; only the text depends on the power.
    needobjtext(true, isOn() ? kItemWanted : kScannerOff);
    glitter();
}

void Scanner::tryDrop() {
    if (!isOn()) return messages.MFuntxt(kScannerOff);
    // With the scanner on but the Torn paper not yet mended, a drop does nothing, not even a
    // message.
    if (steps.ipuzzle2 < kMended) return;
    uses.objectHitFunction({.item = kAccessCard, .step = steps.puzzle5, .clip = clip(), .label = "a1"});
}

// The study's refresh finishes the scan and opens the door.
void Scanner::mc5afun2() {
    closeItself();
}

}  // namespace brindlemark::level1
