// The hint on an item of the strip: its cell glows under a pointing hand, or a hand shows where to drag it,
// or the arrow that scrolls to it glows.
#pragma once

#include "engine/Components.h"
#include "platform/display/Clip.h"

namespace brindlemark {

class ItemHint : public Owner {
public:
    struct Neighbours {
        PlayScreen& screen;
        PlayFlags& flags;
        LevelSounds& sounds;
        InventoryStrip& strip;
        HintGate& gate;
    };
    ItemHint(Owner& parent, Neighbours neighbours) : Owner(parent), use_(neighbours) {}

    void setUp();
    /// `dragId` is the frame of the path that holds the drop point, or 0 for no drag.
    void show(int item, int dragId);
    void hide();
    /// The strip has come to rest: a hint that pointed at an arrow or a cell looks for its item again.
    void followScroll();
    /// The player has gone on to something else, so it no longer does.
    void forget() { reomvFin_ = false; }
    /// Ends the drag demonstration, if one is running, and gives input back.
    void TYROncompleteFunction();

private:
    Clip& path() const;
    /// The number of the view area over that slot, or 0.
    int viewAreaOver(int slot) const;
    /// Finds the item, and then draws the hint that suits its place.
    void InventoryDisplay();
    void InvenHintVis(int slot, int viewArea);
    void pointAtArrow(int slot);
    void pointAtCell(int slot, int viewArea);
    void GlowInventory(int slot, int viewArea);
    /// The middle of the part of that slot which lies in that view area, on the stage.
    Point visibleCentre(int slot, int viewArea) const;

    Neighbours use_;
    int invDisNo_ = 0, dragId_ = 0;
    bool reomvFin_ = false;  ///< an arrow was pointed at, and the item has not been found yet
    ClipPtr handHolder_;     ///< set while a demonstration runs
};

}  // namespace brindlemark
