/*
 * Runs the terminal through four states, one more than the other locks have. After the code is
 * accepted, "a3" waits for a second tap to switch the scanner on. "a4" then records kTerminalDone,
 * the value that the scanner checks.
 */
#include "levels/level1/views/StudyTerminal.h"

namespace brindlemark::level1 {
namespace {

const std::vector<int> FinalArr9{4, 4, 3, 2};

}  // namespace

StudyTerminal::StudyTerminal(Context context)
    : LockView(context, kStudyTerminal, "mc2.mc2a",
               {.step = context.steps.puzzle2, .answer = FinalArr9, .prerequisite = context.steps.ipuzzle2}) {
}

void StudyTerminal::panelln2fun2() {
    runStates({state("a1", &StudyTerminal::mc2afun1), cue("s1", "screen"),
               state("a2", &StudyTerminal::mc2afun2), cue("s2", "glow"), cue("s3", "glows"),
               state("a3", &StudyTerminal::mc2afun3), state("a4", &StudyTerminal::mc2afun4)});
}

void StudyTerminal::mc2afun1() {
    // Here "a1" names the child clip that must be tapped, not the state.
    awaitWaking("a1");
}

void StudyTerminal::mc2afun2() {
    needobjtext(steps.ipuzzle2 < kMended, kClueMissing);
    if (steps.ipuzzle2 >= kMended) showClue();
    flags.hintnewvar = false;
    awaitCode();
}

void StudyTerminal::mc2afun3() {
    // The code can be read off the loose pieces, but the scanner needs the paper mended: keep it until it is.
    if (steps.ipuzzle2 >= kMended) strip.visiblefalse(kTornPaper);
    if (steps.puzzle2 >= kScannerSwitchedOn) return clip().gotoAndStop("a4");
    awaitTap(steps.puzzle2, "a1");
}

void StudyTerminal::mc2afun4() {
    steps.puzzle2 = kTerminalDone;
    // The study sets this note when the room is entered, so it is asked for again now that the
    // step has changed.
    screen["FinalTut"].setVisible(tutorial.finalNoteIsDue());
}

}  // namespace brindlemark::level1
