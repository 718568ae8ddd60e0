// The File: open it, and take the Paper piece out.
#pragma once

#include "levels/level1/views/View.h"

namespace brindlemark::level1 {

class FileView final : public View {
public:
    explicit FileView(Context context) : View(context, kFileView) {}

    void setUp() override { iner1Handler(); }

private:
    void iner1Handler();
    void imc1fun1();
    void imc1fun2();
};

}  // namespace brindlemark::level1
