// A view that is only there to be read: seeing it is the step.
#pragma once

#include "levels/level1/views/View.h"

namespace brindlemark::level1 {

class Clue final : public View {
public:
    Clue(Context context, CloseUp closeUp, std::string_view path, Step& seen)
        : View(context, closeUp, path), seen_(seen) {}
    Clue(Context context, std::string_view innerView, Step& seen) : View(context, innerView), seen_(seen) {}

    void setUp() override { seen_ = kDone; }

private:
    Step& seen_;
};

}  // namespace brindlemark::level1
