// The exit lock: lift its cover, set the code of the two Clue papers, and the door opens.
#pragma once

#include "levels/level1/views/LockView.h"

namespace brindlemark::level1 {

class ExitLock final : public LockView {
public:
    explicit ExitLock(Context context);

    void setUp() override { panelln11fun2(); }

private:
    void panelln11fun2();
    void mc11afun1();
    void mc11afun2();
    void mc11afun3();
};

}  // namespace brindlemark::level1
