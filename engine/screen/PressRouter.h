// Hears every press on the level clip, and acts on the name of what was pressed: the ways between scenes, the
// toolbar's back button, an inner view's close button and the strip's arrows.
#pragma once

#include <string>

#include "engine/Components.h"
#include "platform/display/Clip.h"

namespace brindlemark {

class PressRouter : public Owner {
public:
    struct Neighbours {
        PlayScreen& screen;
        PlayFlags& flags;
        LevelSounds& sounds;
        CloseUpPanel& panell;
        InventoryStrip& strip;
        HintDisplays& hints;
        HintGate& gate;
        HintCard& card;
        ItemHint& itemHint;
        PuzzleTools& toolbar;
        LevelRules& rules;
        const LevelTables& tables;
    };
    PressRouter(Owner& parent, Neighbours neighbours) : Owner(parent), use_(neighbours) {}

    void attach();
    void detach() { release(); }

private:
    void zoomFun(const PointerEvent& press);
    void scrollArrowPressed();
    void leavePuzzleScreen();
    void closeInnerView();
    void goStraightTo(std::string_view scene);
    void enterPuzzleScreen(std::string_view scene);

    Neighbours use_;
};

}  // namespace brindlemark
