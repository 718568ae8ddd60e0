// The Box: part its slides, set the code that the records terminal shows, and take the Clue paper.
#pragma once

#include "levels/level1/views/LockView.h"

namespace brindlemark::level1 {

class BoxView final : public LockView {
public:
    explicit BoxView(Context context);

    void setUp() override { iner4Handler(); }

private:
    void iner4Handler();
    void imc4fun1();
    void imc4fun2();
    void imc4fun3();
};

}  // namespace brindlemark::level1
