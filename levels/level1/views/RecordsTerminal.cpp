/*
 * Takes the terminal from waking through its code to the solved screen, and works out puzzle12a,
 * the prerequisite given to its lock, from two other steps.
 */
#include "levels/level1/views/RecordsTerminal.h"

namespace brindlemark::level1 {
namespace {

const std::vector<int> FinalArr8{3, 6, 2, 8};

}  // namespace

RecordsTerminal::RecordsTerminal(Context context)
    : LockView(context, kRecordsTerminal, "mc8.mc8a",
               {.step = context.steps.puzzle8,
                .answer = FinalArr8,
                .prerequisite = context.steps.puzzle12a,
                .sound = "fix"}) {}

void RecordsTerminal::panelln8fun2() {
    runStates({state("a1", &RecordsTerminal::mc8afun1), cue("s1", "screen"),
               state("a2", &RecordsTerminal::mc8afun2), cue("s2", "glow"),
               state("a3", &RecordsTerminal::mc8afun3)});
}

void RecordsTerminal::mc8afun1() {
    awaitWaking();
}

void RecordsTerminal::mc8afun2() {
    // Worked out on entry to this state, before the message and the lock are set up from it. With
    // only one of ipuzzle3 and puzzle7 done, the message stays up.
    if (steps.ipuzzle3 >= kDone && steps.puzzle7 >= kDone) steps.puzzle12a = kDone;
    needobjtext(steps.puzzle12a < kDone, kClueMissing);
    awaitCode();
}

void RecordsTerminal::mc8afun3() {
    strip.visiblefalse(kPaper);
    steps.puzzle8 = kLockDone;
}

}  // namespace brindlemark::level1
