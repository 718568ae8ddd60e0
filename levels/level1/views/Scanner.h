// The card scanner beside the study's door. It reads the Access card once the terminal has switched it on.
#pragma once

#include "levels/level1/views/View.h"

namespace brindlemark::level1 {

class Scanner final : public View {
public:
    explicit Scanner(Context context) : View(context, kScanner, "mc5.mc5a") {}

    void setUp() override { panelln5fun2(); }
    void tryDrop() override;

private:
    bool isOn() const { return steps.puzzle2 >= kTerminalDone; }
    void panelln5fun2();
    void mc5afun1();
    void mc5afun2();
};

}  // namespace brindlemark::level1
