/*
 * Builds a checklist for the place the player is at and runs the first entry that is due. The
 * place comes from the view on show and the panel's frame or, without a view, from the scene.
 * Conditions are read from the steps while the list is built, so each call starts afresh, whereas
 * the hints are closures of which at most one runs. Order carries the logic: an entry may take it
 * for granted that those above it are no longer due.
 */
#include "levels/level1/HintTree.h"

#include <algorithm>

#include "levels/level1/views/LockView.h"
#include "levels/level1/views/Views.h"

namespace brindlemark::level1 {
namespace {

using Checklist = HintTree::Checklist;

/// Frames of the pointing hand's path.
enum Hand {
    // A name without a number is one above the name before it, so kAtSequenceLock is 11 and
    // kAtCloseButton 55. A name put into the middle of a run would shift the rest of that run off
    // their frames.
    kAtStudyScreen = 1,
    kAtScannerSwitch,
    kAtTornPaper,
    kAtColourLock,
    kAtFileInDrawer,
    kAtPaper = 7,
    kAtRecordsScreen = 9,
    kAtBoxOnShelf,
    kAtSequenceLock,
    kAtClueInDrawer,
    kAtExitCover,
    kAtMendingPaper = 29,
    kAtFileCover,
    kAtPaperPiece = 32,
    kAtLockButton = 40,
    kAtBoxSlides = 42,
    kAtClueInBox,
    kAtPassage = 54,
    kAtCloseButton,
};

/// Frames of the item hint's path.
enum DropPoint { kOntoScanner = 11, kOntoCluePaper, kOntoTornPaper };

// Keeps item keys clear of the close-up numbers that scene() passes: the Box, item 6, gets 106,
// while 6 itself is the typewriter's close-up.
constexpr int kItemKeyBase = 100;
constexpr bool kOtherwise = true;
// An empty action. A due entry that holds it still ends the search, so nothing further down the
// list is offered.
const Action kSilence;

// Both lists keep their order, so chores on the left are offered before the lock they lead up to.
Checklist operator+(Checklist first, const Checklist& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

}  // namespace

void HintTree::showNextHint() {
    const Checklist checklist = checklistOfPlace();
    const auto due = std::ranges::find_if(checklist, &Entry::isDue);
    if (due != checklist.end() && due->hint) due->hint();
}

Checklist HintTree::checklistOfPlace() {
    const View* view = views_.onShow();
    if (!view) return checklistOfScene();
    const std::string_view state = view->clip().currentLabel();
    const int frame = panell.clip().currentFrame();
    // Frames up to 11 are numbered like CloseUp, so the cast holds: frame 4 is the study's drawer.
    // Higher frames are inner views, told apart by the view's label.
    if (frame <= kExitLock) return checklistOfCloseUp(CloseUp(frame), state);
    return checklistOfInnerView(view->label(), state);
}

Checklist HintTree::checklistOfScene() {
    if (screen.isAt(kColourScreen)) return {{kOtherwise, hintCard(kColourCard)}};
    if (screen.isAt(kSequenceScreen)) return {{kOtherwise, hintCard(kSequenceCard)}};
    if (screen.isAt(kStudy)) {
        return choresForStudyTerminal() + Checklist{{steps.puzzle2 < kTerminalDone, scene(kStudyTerminal)},
                                                    {steps.puzzle5 < kScanned, scene(kScanner)},
                                                    {kOtherwise, hand(kAtPassage)}};
    }
    if (screen.isAt(kRecordsRoom)) {
        // With the chores done and puzzle11 at kLockDone, nothing is due and no hint is given.
        return choresForExit() + Checklist{{steps.puzzle11 < kLockDone, scene(kExitLock)}};
    }
    return {};
}

Checklist HintTree::checklistOfCloseUp(CloseUp closeUp, std::string_view state) {
    // Being due at all times, it has to stay last: an entry placed after it would never be
    // offered.
    const Entry otherwiseLeave{kOtherwise, wayOut()};
    switch (closeUp) {
        case kStudyTerminal:
            return atStudyTerminal(state) + Checklist{otherwiseLeave};
        case kFloor:
            return {{steps.puzzle3 < kDone, hand(kAtTornPaper)}, otherwiseLeave};
        case kStudyDrawer:
            return {{steps.puzzle4 < kOpened, hand(kAtColourLock)},
                    {steps.puzzle4 < kEmptied, hand(kAtFileInDrawer)},
                    otherwiseLeave};
        case kScanner:
            return choresForStudyTerminal() +
                   Checklist{{steps.puzzle2 < kTerminalDone, scene(kStudyTerminal)},
                             {steps.puzzle5 < kCardAccepted, item(kAccessCard, kOntoScanner)},
                             otherwiseLeave};
        case kTypewriter:
            return {{steps.puzzle6 < kDone, hand(kAtPaper)}, otherwiseLeave};
        case kClocks:
            return {{steps.puzzle8 < kCodeAccepted, scene(kRecordsTerminal)}, otherwiseLeave};
        case kRecordsTerminal:
            return atRecordsTerminal(state);
        case kShelf:
            return {{steps.puzzle9 < kDone, hand(kAtBoxOnShelf)}, otherwiseLeave};
        case kRecordsDrawer:
            return {{steps.puzzle10 < kOpened, hand(kAtSequenceLock)},
                    {steps.puzzle10 < kEmptied, hand(kAtClueInDrawer)},
                    otherwiseLeave};
        case kExitLock:
            return atExitLock(state);
        case kNoCloseUp:
            break;
    }
    return {};
}

Checklist HintTree::checklistOfInnerView(std::string_view view, std::string_view state) {
    if (view == kTornPaperView) return atTornPaper();
    if (view == kBoxView) return atBox(state);
    if (view == kFileView) {
        return {{steps.ipuzzle1 < kOpened, hand(kAtFileCover)},
                {steps.ipuzzle1 < kEmptied, hand(kAtPaperPiece)},
                {kOtherwise, hand(kAtCloseButton)}};
    }
    if (view == kPaperView) {
        return {{steps.puzzle7 < kDone, scene(kClocks)},
                {steps.puzzle8 < kCodeAccepted, scene(kRecordsTerminal)}};
    }
    if (view == kCluePaperView) {
        // The second half has to be out of its drawer before it can be dragged, so the drawer
        // comes first.
        return {{steps.puzzle10 < kEmptied, scene(kRecordsDrawer)},
                {steps.ipuzzle5 < kHalfLaidOn, item(kClueFromDrawer, kOntoCluePaper)},
                {steps.puzzle11 < kCodeAccepted, scene(kExitLock)},
                {kOtherwise, hand(kAtCloseButton)}};
    }
    return {};
}

Checklist HintTree::choresForStudyTerminal() {
    // With the Torn paper taken (puzzle3 at 1) and the drawer opened but not emptied (puzzle4 at
    // 1, below 2), the drawer is the hint.
    return {{steps.puzzle3 < kDone, scene(kFloor)},
            {steps.puzzle4 < kEmptied, scene(kStudyDrawer)},
            {steps.ipuzzle1 < kEmptied, item(kFile)},
            {steps.ipuzzle2 < kMended, item(kTornPaper)}};
}

Checklist HintTree::choresForRecordsTerminal() {
    return {{steps.puzzle6 < kDone, scene(kTypewriter)},
            {steps.ipuzzle3 < kDone, item(kPaper)},
            {steps.puzzle7 < kDone, scene(kClocks)}};
}

Checklist HintTree::choresForExit() {
    // An accepted code is not enough here: a terminal at kCodeAccepted (2) is still below
    // kLockDone (3) and remains the hint.
    return {{steps.puzzle6 < kDone, scene(kTypewriter)},
            {steps.puzzle9 < kDone, scene(kShelf)},
            {steps.ipuzzle3 < kDone, item(kPaper)},
            {steps.puzzle7 < kDone, scene(kClocks)},
            {steps.puzzle8 < kLockDone, scene(kRecordsTerminal)},
            {steps.ipuzzle4 < kLockDone, item(kBox)},
            {steps.puzzle10 < kEmptied, scene(kRecordsDrawer)},
            {steps.ipuzzle5 < kHalfLaidOn, item(kClueFromBox)}};
}

// Here and at the Torn paper the tutorial shows a clue of its own in place of the card.
Checklist HintTree::atStudyTerminal(std::string_view state) {
    if (state == "a1") return {{steps.puzzle2 < kAwake, hand(kAtStudyScreen)}};
    if (state == "a2") {
        const Action code = tutorial.tutostart1() ? kSilence : hintCard(kStudyTerminalCard);
        // Trying the code stands before the card, so a player whose lock already shows the answer
        // is not offered the paid card.
        return choresForStudyTerminal() + Checklist{tryTheCode(), {steps.puzzle2 < kCodeAccepted, code}};
    }
    if (state == "a3") {
        return choresForStudyTerminal() + Checklist{{steps.puzzle2 < kTerminalDone, hand(kAtScannerSwitch)}};
    }
    return {};
}

Checklist HintTree::atTornPaper() {
    // A guided player gets silence in place of the card, and is sent to close the view at the end.
    // Others go on to the terminal while it is unfinished, and after that get no hint.
    const bool guided = tutorial.tutostart1();
    return {{steps.puzzle4 < kEmptied, scene(kStudyDrawer)},
            {steps.ipuzzle1 < kEmptied, item(kFile)},
            {steps.ipuzzle2 < kPiecesLaidOut, item(kPaperPiece, kOntoTornPaper)},
            {steps.ipuzzle2 < kPiecesPlaced, guided ? kSilence : hintCard(kPiecesCard)},
            {steps.ipuzzle2 < kMended, hand(kAtMendingPaper)},
            {guided, hand(kAtCloseButton)},
            {steps.puzzle2 < kTerminalDone, scene(kStudyTerminal)}};
}

Checklist HintTree::atRecordsTerminal(std::string_view state) {
    if (state == "a1") return {{steps.puzzle8 < kAwake, hand(kAtRecordsScreen)}};
    if (state == "a2") {
        return choresForRecordsTerminal() +
               Checklist{tryTheCode(), {steps.puzzle8 < kCodeAccepted, hintCard(kRecordsTerminalCard)}};
    }
    if (state == "a3") {
        // The Box is passed over sooner than in choresForExit(): at kCodeAccepted (2) it is no
        // longer due here, though its paper has not been taken.
        return {{steps.puzzle9 < kDone, scene(kShelf)},
                {steps.ipuzzle4 < kCodeAccepted, item(kBox)},
                {kOtherwise, wayOut()}};
    }
    return {};
}

Checklist HintTree::atBox(std::string_view state) {
    if (state == "a1") return {{steps.ipuzzle4 < kAwake, hand(kAtBoxSlides)}};
    if (state == "a2") {
        // The Box's code waits for the records terminal to be finished, so that terminal and its
        // own chores come first.
        return choresForRecordsTerminal() + Checklist{{steps.puzzle8 < kLockDone, scene(kRecordsTerminal)},
                                                      tryTheCode(),
                                                      {steps.ipuzzle4 < kCodeAccepted, hintCard(kBoxCard)}};
    }
    if (state == "a3") {
        return {{steps.ipuzzle4 < kLockDone, hand(kAtClueInBox)}, {kOtherwise, hand(kAtCloseButton)}};
    }
    return {};
}

Checklist HintTree::atExitLock(std::string_view state) {
    if (state == "a2") {
        return choresForExit() +
               Checklist{tryTheCode(), {steps.puzzle11 < kCodeAccepted, hintCard(kExitCard)}};
    }
    return {{steps.puzzle11 < kAwake, hand(kAtExitCover)}, {kOtherwise, wayOut()}};
}

Action HintTree::paid(HintRequest request) {
    // The request is copied into the closure and reaches the gate only if its entry is chosen, so
    // merely listing a paid hint asks for nothing.
    return [this, request] { gate.ShowHintCheckzoom(request); };
}

Action HintTree::scene(CloseUp closeUp) {
    // The close-up's number settles the room too: 5, the scanner, is in the study, and 6, the
    // typewriter, in the records room.
    return paid(HintRequest::scene(roomOf(closeUp), closeUp, closeUp));
}

Action HintTree::item(Item which, int dropPoint) {
    return paid(HintRequest::drag(which, dropPoint, kItemKeyBase + which));
}

Action HintTree::hintCard(HintCardOffer offer) {
    return paid(HintRequest::card(offer.frame, offer.key));
}

Action HintTree::hand(int place) {
    return [this, place] { hints.DummyHandVis(place); };
}

Action HintTree::wayOut() {
    return [this] { hints.DownVisible(); };
}

HintTree::Entry HintTree::tryTheCode() {
    // One hand serves all four locks, so it is taken to the button of the one on show.
    return {lock.showsAnswer(), [this] {
                hints.DummyHandVis(kAtLockButton);
                // This runs within showNextHint(), for the view that the list was just built for.
                // The cast needs that view to be a LockView, so the entry belongs only in the
                // lists of the code locks; elsewhere the behaviour would be undefined.
                const Clip& button = static_cast<const LockView&>(*views_.onShow()).button();
                screen["FreeZoomHintpath_mc.mcHintVis"].setPosition(button.stageBounds().centre());
            }};
}

}  // namespace brindlemark::level1
