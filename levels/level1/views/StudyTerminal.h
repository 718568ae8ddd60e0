// The terminal on the study's desk: wake it, enter the Torn paper's code, and switch the scanner on.
#pragma once

#include "levels/level1/views/LockView.h"

namespace brindlemark::level1 {

class StudyTerminal final : public LockView {
public:
    explicit StudyTerminal(Context context);

    void setUp() override { panelln2fun2(); }

private:
    void panelln2fun2();
    void mc2afun1();
    void mc2afun2();
    void mc2afun3();
    void mc2afun4();
};

}  // namespace brindlemark::level1
