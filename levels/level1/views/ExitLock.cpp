/*
 * Drives the exit lock through waking, code entry and closing; the records room reads puzzle11,
 * the step it works on, to release the door.
 */
#include "levels/level1/views/ExitLock.h"

namespace brindlemark::level1 {
namespace {

const std::vector<int> FinalArr11{4, 2, 3, 5};

}  // namespace

ExitLock::ExitLock(Context context)
    : LockView(context, kExitLock, "mc11.mc11a",
               {.step = context.steps.puzzle11,
                .answer = FinalArr11,
                .prerequisite = context.steps.puzzle10,
                .sound = "fix"}) {}

void ExitLock::panelln11fun2() {
    runStates({state("a1", &ExitLock::mc11afun1), state("a2", &ExitLock::mc11afun2),
               state("a3", &ExitLock::mc11afun3)});
}

void ExitLock::mc11afun1() {
    awaitWaking();
}

void ExitLock::mc11afun2() {
    // Two steps matter here: the message follows the combined papers, while the lock is given the
    // drawer's step as its prerequisite.
    needobjtext(steps.ipuzzle5 < kCombined, kClueMissing);
    awaitCode();
}

// The records room's refresh finishes the lock and opens the door.
void ExitLock::mc11afun3() {
    closeItself();
}

}  // namespace brindlemark::level1
