// What a press on an item does: it opens the item's inner view, or selects the item and drags it.
#pragma once

#include "engine/Components.h"
#include "engine/LevelTables.h"
#include "platform/display/Clip.h"

namespace brindlemark {

class ItemDrag : public Owner {
public:
    struct Neighbours {
        PlayScreen& screen;
        PlayFlags& flags;
        CloseUpPanel& panell;
        InventoryStrip& strip;
        HintDisplays& hints;
        HintGate& gate;
        ItemHint& itemHint;
        LevelRules& rules;
        const LevelTables& tables;
    };
    ItemDrag(Owner& parent, Neighbours neighbours) : Owner(parent), use_(neighbours) {}

    void setUp();
    void attach();
    void detach() { release(); }

    /// The slot that is being dragged or has just been let go, and otherwise null.
    Clip* hmc() const { return hmc_.get(); }
    /// The item that was pressed last and is shown in `Invbox`; `LastFNo` when there is none.
    int selectedItem() const;
    /// Forgets the selection and takes its highlight off.
    void deselect();
    /// Gives the running drag a copy of the level's own making, which is taken away when the drag ends.
    void setDragCopy(ClipPtr movieMc1) { movieMc1_ = std::move(movieMc1); }

private:
    void downFun(const PointerEvent& press);
    void openInnerView(const LevelTables::Item& item);
    void startDrag(Clip& slot);
    void hitchecksfun();
    void upFun();
    void upFun1();
    void mouseOut() { hideName(); }
    void showName(const LevelTables::Item& item);
    void endDrag();
    /// Ends the drag and puts the item home; its name stays up, and the release finds no drag.
    void putBack();
    void hideName();

    Neighbours use_;
    ClipPtr hmc_, movieMc1_;
};

}  // namespace brindlemark
