/*
 * Runs the Box through waking, code entry and the paper inside, all on the one step ipuzzle4.
 */
#include "levels/level1/views/BoxView.h"

namespace brindlemark::level1 {
namespace {

const std::vector<int> iFinalArr4{2, 3, 4, 3};

}  // namespace

BoxView::BoxView(Context context)
    : LockView(
          context, kBoxView,
          {.step = context.steps.ipuzzle4, .answer = iFinalArr4, .prerequisite = context.steps.puzzle8}) {}

void BoxView::iner4Handler() {
    runStates({state("a1", &BoxView::imc4fun1), cue("s1", "sms"), state("a2", &BoxView::imc4fun2),
               state("a3", &BoxView::imc4fun3)});
}

void BoxView::imc4fun1() {
    awaitWaking();
}

void BoxView::imc4fun2() {
    // The message area stays up until the records terminal's code is accepted.
    needobjtext(steps.puzzle8 < kCodeAccepted, kClueMissing);
    awaitCode();
}

void BoxView::imc4fun3() {
    // Once the step reaches kLockDone, a reopened Box hides the paper instead of offering it
    // again.
    offer(clip()["oc1"], kClueFromBox, steps.ipuzzle4, kLockDone);
}

}  // namespace brindlemark::level1
