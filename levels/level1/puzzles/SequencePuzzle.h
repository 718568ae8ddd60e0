// The lock of the records room's drawer: five of ten buttons, in one order.
#pragma once

#include "levels/level1/puzzles/PuzzleScreen.h"

namespace brindlemark::level1 {

class SequencePuzzle final : public PuzzleScreen {
public:
    SequencePuzzle(Context context, Views& views);

    void zoom52Handler() { enter(); }

private:
    void arm() override { puzz1fun1(); }
    void reset() override;

    Clip& button(int number) const { return screen["puzz1"].child("s", number); }
    /// Wires the buttons and shows them all up, though the entry goes on from where it stood.
    void puzz1fun1();
    void puzz1btn_clicked(int number);
    /// Solves the puzzle once the whole sequence is in.
    void final_check2();
    void showAllUp();
    /// The right presses so far. They outlast a visit to the screen, but not the stretch of play that they
    /// were made in, and they are not saved.
    int& accepted();

    int accepted_ = 0;
    Lease enteredIn_;
};

}  // namespace brindlemark::level1
