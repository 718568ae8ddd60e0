// What the two puzzle screens share: the toolbar, the way back, and the hand-over to the drawer that each
// unlocks.
#pragma once

#include "levels/level1/HintCards.h"
#include "levels/level1/Part.h"

namespace brindlemark::level1 {

class Views;

class PuzzleScreen : public Part {
protected:
    struct Details {
        const char* label;
        int number;
        HintCardOffer solution;
        int rulesCard;
        CloseUp drawer;
        Step& lock;  ///< the drawer's HolderStep
        Step& visited;
        bool skippedFreeWhenGuided = false;
    };

    PuzzleScreen(Context context, Views& views, Details details)
        : Part(context), views_(views), puzzle_(details) {}
    ~PuzzleScreen() = default;

    /// Sets the screen up. One that is solved already hands over at once.
    void enter();
    /// Unlocks the drawer now, and shows it opening after `delay`.
    void solve(Time delay);

private:
    /// Wires the puzzle's buttons, and draws them as they stand at the start.
    virtual void arm() = 0;
    virtual void reset() = 0;

    void resetbtfun();
    /// Shows the rules.
    void identyFun1();
    void add_skipfun();
    void funskip1Puzzle();
    /// The screen's own back button.
    void closezoomfun();

    Views& views_;
    Details puzzle_;
};

}  // namespace brindlemark::level1
