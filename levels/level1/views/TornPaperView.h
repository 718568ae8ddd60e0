// The Torn paper: lay the Paper piece on it, and drag its three scraps into their gaps.
#pragma once

#include "levels/level1/views/View.h"

namespace brindlemark::level1 {

class TornPaperView final : public View {
public:
    explicit TornPaperView(Context context) : View(context, kTornPaperView) {}

    void setUp() override { iner2Handler(); }
    void tryDrop() override;

private:
    void iner2Handler();
    void imc2fun1();
    void imc2fun2();
    void imc2fun3();

    Clip& board() const { return clip()["zm9"]; }
    /// Arms the board, on which piece `hN` belongs in slot `hitN`. Placed pieces are not saved one by one.
    void puzzledragu();
    /// A piece is taken up, and let go.
    void numberpuz(const PointerEvent& press);
    void numberpuzup(int number);
    void putBack(Clip& piece);
    bool allArePlaced() const;
};

}  // namespace brindlemark::level1
