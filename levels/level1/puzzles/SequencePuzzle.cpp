#include "levels/level1/puzzles/SequencePuzzle.h"

namespace brindlemark::level1 {
namespace {

constexpr int kButtons = 10;
/// The buttons to press, in order.
constexpr int mc4str1[] = {2, 3, 4, 7, 5};
constexpr int kPresses = std::ssize(mc4str1);

enum ButtonFrame { kUp = 1, kPressed };

}  // namespace

SequencePuzzle::SequencePuzzle(Context context, Views& views)
    : PuzzleScreen(context, views,
                   {.label = kSequenceScreen,
                    .number = 2,
                    .solution = kSequenceCard,
                    .rulesCard = kSequenceRulesCard,
                    .drawer = kRecordsDrawer,
                    .lock = context.steps.puzzle10,
                    .visited = context.steps.puzzle26}) {}

void SequencePuzzle::reset() {
    accepted() = 0;
    showAllUp();
}

void SequencePuzzle::puzz1fun1() {
    for (int number = 1; number <= kButtons; ++number) {
        button(number).onClick(*this, [this, number] { puzz1btn_clicked(number); });
    }
    showAllUp();
}

// Input stays open while the drawer is handed over. A press then is judged too: past the end of the answer
// none is right.
void SequencePuzzle::puzz1btn_clicked(int number) {
    sounds.playsoundk("puzzle");
    button(number).gotoAndStop(kPressed);
    int& count = accepted();
    if (count < kPresses && number == mc4str1[count]) {
        ++count;
        return final_check2();
    }
    count = 0;
    // Also a button pressed meanwhile comes up again.
    after(500ms, [this] {
        if (screen.isAt(kSequenceScreen)) showAllUp();
    });
}

// However fast the sequence is entered again while the drawer is handed over, it opens once.
void SequencePuzzle::final_check2() {
    if (accepted() == kPresses && steps.puzzle10 < kOpened) solve(300ms);
}

void SequencePuzzle::showAllUp() {
    for (int number = 1; number <= kButtons; ++number) button(number).gotoAndStop(kUp);
}

int& SequencePuzzle::accepted() {
    if (!enteredIn_.valid()) {
        accepted_ = 0;
        enteredIn_ = lease();
    }
    return accepted_;
}

}  // namespace brindlemark::level1
