// A close-up that holds nothing but an item to pick up.
#pragma once

#include "levels/level1/views/View.h"

namespace brindlemark::level1 {

class Find final : public View {
public:
    Find(Context context, CloseUp closeUp, std::string_view object, Item item, Step& taken)
        : View(context, closeUp, object), item_(item), taken_(taken) {}

    void setUp() override { offer(clip(), item_, taken_, kDone); }

private:
    Item item_;
    Step& taken_;
};

}  // namespace brindlemark::level1
