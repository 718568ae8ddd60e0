/*
 * Takes the Torn paper from the dropped Paper piece, through a drag puzzle, to mended. Each scrap
 * is dragged with the screen's pointer and tested against its own slot on release. Progress on the
 * board is held only in which scraps are still visible, so a view reopened before kPiecesPlaced
 * starts the board again.
 */
#include "levels/level1/views/TornPaperView.h"

namespace brindlemark::level1 {
namespace {

constexpr int kPieces = 3;

}  // namespace

void TornPaperView::iner2Handler() {
    runStates({state("a1", &TornPaperView::imc2fun1), cue("s1", "paper"),
               state("a2", &TornPaperView::imc2fun2), state("a3", &TornPaperView::imc2fun3)});
}

void TornPaperView::imc2fun1() {
    if (steps.ipuzzle2 >= kPiecesLaidOut) return clip().gotoAndStop("a2");
    flags.hintnewvar = true;
    needobjtext(true, kItemWanted);
    glitter();
}

void TornPaperView::tryDrop() {
    uses.objectHitFunction({.item = kPaperPiece, .step = steps.ipuzzle2, .clip = clip(), .label = "a1"});
}

void TornPaperView::imc2fun2() {
    if (steps.ipuzzle2 >= kPiecesPlaced) return clip().gotoAndStop("a3");
    showClue();
    puzzledragu();
}

void TornPaperView::imc2fun3() {
    steps.ipuzzle2 = kMended;
    screen.setClosecheck(true);
    flags.hintnewvar = true;
}

void TornPaperView::puzzledragu() {
    for (int number = 1; number <= kPieces; ++number) {
        Clip& piece = board().child("h", number);
        piece.onPress(*this, &TornPaperView::numberpuz);
        piece.on(Event::Release, *this, [this, number] { numberpuzup(number); });
        // A Leave sends the piece home without testing its slot.
        piece.on(Event::Leave, *this, [this, &piece] { putBack(piece); });
    }
}

void TornPaperView::numberpuz(const PointerEvent& press) {
    screen.pointer().startDrag(press.listener);
}

void TornPaperView::numberpuzup(int number) {
    Clip& piece = board().child("h", number);
    // A piece whose drag has already ended, as after a Leave, is not judged.
    if (screen.pointer().dragged() != &piece) return;
    sounds.playsoundk("paper");
    if (Clip& slot = board().child("hit", number); piece.overlaps(slot["core"])) {
        slot.setAlpha(1);
        piece.hide();
        clip()["cluemov"].child("arrow", number).hide();
    }
    // Placed or not, the drag must end here; a placed piece is already hidden.
    putBack(piece);
    if (!allArePlaced()) return;

    card.hideHint();
    // Recorded before the clip plays on, so closing the view during the animation does not lose
    // the solved board.
    steps.ipuzzle2 = kPiecesPlaced;
    flags.hintnewvar = false;
    clip().play();
}

void TornPaperView::putBack(Clip& piece) {
    if (screen.pointer().dragged() == &piece) screen.pointer().stopDrag();
    piece.setPosition(homeOf(piece));
}

bool TornPaperView::allArePlaced() const {
    // With scraps 1 and 3 placed, the loop stops at 2, which is still visible.
    for (int number = 1; number <= kPieces; ++number) {
        if (board().child("h", number).visible()) return false;
    }
    return true;
}

}  // namespace brindlemark::level1
