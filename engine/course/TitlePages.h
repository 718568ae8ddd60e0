// The two pages before play: the title, which starts over or continues, and the instructions of a new game.
#pragma once

#include <string_view>

#include "engine/Components.h"
#include "platform/display/Clip.h"

namespace brindlemark {

class TitlePages : public Owner {
public:
    struct Neighbours {
        PlayScreen& screen;
        HostLink& shell;
        LevelRecord& record;
        LevelSounds& sounds;
    };
    TitlePages(Owner& parent, Neighbours neighbours) : Owner(parent), use_(neighbours) {}

    void startHandler();
    void instHandler();

    /// Play: starts a new game, but asks first when there is one to continue.
    void btnPlayclickfun();
    void btnContinueclickfun();

private:
    Clip& place(std::string_view symbol, std::string_view holder);
    /// Start over.
    void btnPlayclickfun1();
    void nextbtnfun();

    Neighbours use_;
    ClipPtr MSharepopup_;  ///< asks whether to start over or to continue
};

}  // namespace brindlemark
