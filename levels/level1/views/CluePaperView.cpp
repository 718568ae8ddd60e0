/*
 * Waits in "a1" for the other Clue paper to be dropped on it, and records the two as combined in
 * "a2".
 */
#include "levels/level1/views/CluePaperView.h"

namespace brindlemark::level1 {

void CluePaperView::iner5Handler() {
    runStates(
        {state("a1", &CluePaperView::imc5fun1), cue("s2", "paper"), state("a2", &CluePaperView::imc5fun2)});
}

void CluePaperView::imc5fun1() {
    if (steps.ipuzzle5 >= kHalfLaidOn) return clip().gotoAndStop("a2");
    needobjtext(true, kItemWanted);
    glitter();
}

void CluePaperView::tryDrop() {
    uses.objectHitFunction({.item = kClueFromDrawer, .step = steps.ipuzzle5, .clip = clip(), .label = "a1"});
}

void CluePaperView::imc5fun2() {
    // The exit lock shows its missing-clue message until this step reaches kCombined.
    steps.ipuzzle5 = kCombined;
}

}  // namespace brindlemark::level1
