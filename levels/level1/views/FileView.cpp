/*
 * Opens the File on a tap and then offers the Paper piece, with ipuzzle1 recording both the
 * opening and the taking.
 */
#include "levels/level1/views/FileView.h"

namespace brindlemark::level1 {

void FileView::iner1Handler() {
    runStates({state("a1", &FileView::imc1fun1), cue("s1", "file"), state("a2", &FileView::imc1fun2)});
}

void FileView::imc1fun1() {
    if (steps.ipuzzle1 >= kOpened) return clip().gotoAndStop("a2");
    awaitTap(steps.ipuzzle1);
}

void FileView::imc1fun2() {
    offer(clip()["oc1"], kPaperPiece, steps.ipuzzle1, kEmptied);
}

}  // namespace brindlemark::level1
