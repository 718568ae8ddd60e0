// Opens the level's settings menu. The menu's own buttons act through the application's `CommonCode`.
#pragma once

#include "engine/Components.h"
#include "platform/display/Clip.h"

namespace brindlemark {

class PlayMenu : public Owner {
public:
    struct Neighbours {
        LevelContainer& container;
        PlayScreen& screen;
        PlayFlags& flags;
        LevelSounds& sounds;
        HintDisplays& hints;
        ItemHint& itemHint;
        Tutorial& tutorial;
    };
    PlayMenu(Owner& parent, Neighbours neighbours) : Owner(parent), use_(neighbours) {}

    void setUp();
    bool isOpen() const { return panel().visible(); }

    /// From the HUD the menu slides in; from the toolbar it is there at once.
    void onclickMenu();
    void onclickMenuSET();
    /// For a close button of the level's own.
    void outMenuClose();

private:
    Clip& panel() const;
    void clearAndTap();

    Neighbours use_;
};

}  // namespace brindlemark
