// A drawer that a puzzle screen unlocks. It slides out the first time it is seen unlocked, and holds an item.
#pragma once

#include "levels/level1/views/View.h"

namespace brindlemark::level1 {

class Drawer final : public View {
public:
    struct Details {
        CloseUp closeUp;
        std::string_view path;
        Step& step;  ///< a HolderStep
        Step& slidOut;
        std::string sound;
        std::string_view object;
        Item item;
    };
    Drawer(Context context, Details details)
        : View(context, details.closeUp, details.path), drawer_(std::move(details)) {}

    void setUp() override;

private:
    void standShut();
    void standOpen();

    Details drawer_;
};

}  // namespace brindlemark::level1
