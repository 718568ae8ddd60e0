// The lock of the study's drawer. Eight buttons turn four indicators, until each shows the gem of its mark.
#pragma once

#include "levels/level1/puzzles/PuzzleScreen.h"

namespace brindlemark::level1 {

class ColourPuzzle final : public PuzzleScreen {
public:
    ColourPuzzle(Context context, Views& views);

    void zoom51Handler();

private:
    void arm() override { puz91fun1(); }
    void reset() override { puz91fun1(); }

    Clip& board() const { return screen["puz91"]; }
    /// Starts the puzzle from the beginning.
    void puz91fun1();
    /// A button is clicked.
    void puz91fun2(int button);
    /// Lights that button alone; none for 0.
    void lightButton(int button);
    /// Turns the indicators that the button is wired to.
    void checkcolorvalue(int button);
    /// Lights the marks that are matched, and says whether all are.
    bool check_final_color();

    /// The guided tour of the lock: its start, and its next page.
    void Tutofun1();
    void tutolistenerg();
};

}  // namespace brindlemark::level1
