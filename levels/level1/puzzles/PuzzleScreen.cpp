/*
 * Gives the drawer puzzles their common course: enter() sets up the toolbar and arms the puzzle,
 * while solving, skipping or finding the drawer already open all end in solve(), which returns to
 * the room and opens the drawer's close-up.
 */
#include "levels/level1/puzzles/PuzzleScreen.h"

#include "levels/level1/views/Views.h"

namespace brindlemark::level1 {

void PuzzleScreen::enter() {
    screen.enabletrue();
    tutorial.hide();
    screen["butt"].onPress(*this, &PuzzleScreen::closezoomfun);
    toolbar.startpuzzz({.number = puzzle_.number,
                        .zoomID = puzzle_.solution.key,
                        .backFrame = roomOf(puzzle_.drawer),
                        .skip = [this] { add_skipfun(); },
                        .reset = [this] { resetbtfun(); },
                        .showRules = [this] { identyFun1(); }});
    if (puzzle_.lock >= kOpened) return funskip1Puzzle();
    puzzle_.visited = kDone;
    arm();
}

void PuzzleScreen::solve(Time delay) {
    // An emptied drawer (2) must not fall back to opened (1) when its puzzle is entered again.
    if (puzzle_.lock < kOpened) puzzle_.lock = kOpened;
    after(delay, [this] {
        hints.GlowVisFalseFun();
        screen.goTo(roomOf(puzzle_.drawer));
        views_.open(puzzle_.drawer);
    });
}

void PuzzleScreen::resetbtfun() {
    sounds.playsound(kTapSound);
    reset();
}

void PuzzleScreen::identyFun1() {
    sounds.playsound(kTapSound);
    card.open(puzzle_.rulesCard);
}

void PuzzleScreen::add_skipfun() {
    sounds.playsound(kTapSound);
    if (tutorial.tutostart1()) {
        if (puzzle_.skippedFreeWhenGuided) funskip1Puzzle();
        return;
    }
    toolbar.yes_skip(puzzle_.number, [this](bool granted) {
        // A grant that arrives after the player has left is ignored; solving then would pull them
        // back to the drawer.
        if (granted && screen.isAt(puzzle_.label)) funskip1Puzzle();
    });
}

// The drawer gives input back once it stands open.
void PuzzleScreen::funskip1Puzzle() {
    screen.enablefalse();
    solve(150ms);
}

void PuzzleScreen::closezoomfun() {
    sounds.playsound(kCloseSound);
    hints.GlowVisFalseFun();
    screen.goTo(roomOf(puzzle_.drawer));
}

}  // namespace brindlemark::level1
