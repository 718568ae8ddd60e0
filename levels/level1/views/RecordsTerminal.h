// The records room's terminal. The clocks and the Paper give its code, and it then shows that of the Box.
#pragma once

#include "levels/level1/views/LockView.h"

namespace brindlemark::level1 {

class RecordsTerminal final : public LockView {
public:
    explicit RecordsTerminal(Context context);

    void setUp() override { panelln8fun2(); }

private:
    void panelln8fun2();
    void mc8afun1();
    void mc8afun2();
    void mc8afun3();
};

}  // namespace brindlemark::level1
