#include "levels/level1/puzzles/SequencePuzzle.h"

namespace brindlemark::level1 {
namespace {

constexpr int kButtons = 10;
/// The buttons to press, in order.
constexpr int mc4str1[] = {2, 3, 4, 7, 5};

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
    accepted_ = 0;
    showEntry();
}

void SequencePuzzle::puzz1fun1() {
    for (int number = 1; number <= kButtons; ++number) {
        button(number).onClick(*this, [this, number] { puzz1btn_clicked(number); });
    }
    showEntry();
}

void SequencePuzzle::puzz1btn_clicked(int number) {
    if (steps.puzzle10 >= kOpened) return;
    sounds.playsoundk("puzzle");
    button(number).gotoAndStop(kPressed);
    if (number != mc4str1[accepted_]) {
        accepted_ = 0;
        after(500ms, [this] {
            if (screen.isAt(kSequenceScreen) && steps.puzzle10 < kOpened) showEntry();
        });
        return;
    }
    ++accepted_;
    final_check2();
}

void SequencePuzzle::final_check2() {
    if (accepted_ < std::ssize(mc4str1)) return;
    accepted_ = 0;
    solve(300ms);
}

void SequencePuzzle::showEntry() {
    for (int number = 1; number <= kButtons; ++number) button(number).gotoAndStop(kUp);
    for (int press = 0; press < accepted_; ++press) button(mc4str1[press]).gotoAndStop(kPressed);
}

}  // namespace brindlemark::level1
