// The strip of 34 slots: which items it holds, how it shows them, and its scrolling.
// An item is known by its item frame. The filled slots are always the first ones, with no gap.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Components.h"
#include "engine/state/RecordField.h"
#include "platform/display/Scrollbar.h"

namespace brindlemark {

class SymbolSpace;

class InventoryStrip : public Owner {
public:
    static constexpr int inventaryitemcount = 34;
    static constexpr int kSlotsInView = 4;

    struct Neighbours {
        PlayScreen& screen;
        LevelRecord& record;
        PlayFlags& flags;
        ItemHint& itemHint;
        LevelRules& rules;
        const LevelTables& tables;
        const SymbolSpace& texts;
    };
    InventoryStrip(Owner& parent, Neighbours neighbours);

    /// Builds the strip from the record, leaving out anything that is not one of the level's items.
    void hideinventary();

    /// Gives an item without a flight, after the others, unless it is held already or the strip is full.
    void visibletrue(int item);
    /// Takes an item away, if it is held, and closes the gap.
    void visiblefalse(int item);
    bool holds(int item) const { return checkGroupplace(item) != 0; }
    bool isFull() const;
    /// The number of the first slot that holds `item`, or 0.
    int checkGroupplace(int item) const;
    /// In the player's language.
    const std::string& nameOf(int item) const;

    /// Frees the first slot for an item that is on its way, and scrolls there. The record does not change.
    void Goreverse();
    /// That item has arrived.
    void land(int item);

    /// Slots and cells count from 1.
    Clip& slot(int number) const;
    Clip& cell(int number) const;
    void highlight(Clip& slot);
    /// Takes the highlight off every item.
    void NewClickFun();
    /// Ends any cell's glow.
    void restCells();
    /// Shows the badge on the items that open.
    void Groupinerfun();

    /// Notes whose inner view is open, so that its slot can be hidden meanwhile.
    void setViewedItem(int item) { clickBoxFNo_ = item; }
    void hideViewedItem();
    void showViewedItem();

private:
    Clip& container() const;
    int firstItemSlot() const { return awaitingItem_ ? 2 : 1; }
    void setItems(std::vector<int> items);
    void rearrange();
    void writeSlotKey(int number, List landing);
    void update(float position);
    void OncompleteFunctionend();

    Neighbours use_;
    RecordField<std::vector<int>> invFrameHint_;  ///< the items, in slot order
    bool awaitingItem_ = false;
    int clickBoxFNo_ = 0;
    bool viewedItemHidden_ = false;
    std::optional<Scrollbar> mcScrollbar_;
    float scrollRange_ = 0;
};

}  // namespace brindlemark
