// The Clue paper from the Box. It traces the button sequence, and with the other laid on it, the exit code.
#pragma once

#include "levels/level1/views/View.h"

namespace brindlemark::level1 {

class CluePaperView final : public View {
public:
    explicit CluePaperView(Context context) : View(context, kCluePaperView) {}

    void setUp() override { iner5Handler(); }
    void tryDrop() override;

private:
    void iner5Handler();
    void imc5fun1();
    void imc5fun2();
};

}  // namespace brindlemark::level1
