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
    void puzz1fun1();
    void puzz1btn_clicked(int number);
    /// Solves the puzzle once the whole sequence is in.
    void final_check2();
    /// Shows the accepted buttons pressed, and all the others up.
    void showEntry();

    int accepted_ = 0;  ///< right presses so far; they outlast a visit, but are not saved
};

}  // namespace brindlemark::level1
