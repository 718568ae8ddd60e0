/*
 * Keeps the player's items as one ordered list in the level record and redraws the whole strip
 * from it. A change to the list ends in setItems, which stores it, has rearrange lay it out and
 * then calls the level's rules. A pick-up takes two calls: Goreverse keeps slot 1 free, and land
 * puts the item there; in between, the items sit one slot further on. hideinventary has to run
 * first, since it creates the scrollbar that Goreverse uses.
 */
#include "engine/inventory/InventoryStrip.h"

#include <algorithm>
#include <cmath>

#include "engine/LevelRules.h"
#include "engine/LevelTables.h"
#include "engine/hints/ItemHint.h"
#include "engine/screen/PlayScreen.h"
#include "engine/state/LevelRecord.h"
#include "engine/state/PlayFlags.h"
#include "platform/MissingError.h"
#include "platform/package/SymbolSpace.h"

namespace brindlemark {
namespace {

constexpr float kVisibleLength = 580;
// 34 slots with 4 in view leave 30 steps, so one slot is 1/30 of the scroll.
constexpr float kOneSlot = 1.0f / (InventoryStrip::inventaryitemcount - InventoryStrip::kSlotsInView);
constexpr Glow kSelectionGlow{.color = Color::rgb(0xFFFF00), .blur = 5};

enum HighlightFrame { kPlain = 1, kSelected };

}  // namespace

InventoryStrip::InventoryStrip(Owner& parent, Neighbours neighbours)
    : Owner(parent), use_(neighbours), invFrameHint_(neighbours.record, "invFrameHint") {}

Clip& InventoryStrip::container() const {
    return use_.screen["mcContent.mcContainer"];
}

Clip& InventoryStrip::slot(int number) const {
    return container().child("i", number);
}

Clip& InventoryStrip::cell(int number) const {
    return use_.screen.symbols().invUI_mc->child("cell", number);
}

void InventoryStrip::hideinventary() {
    awaitingItem_ = viewedItemHidden_ = false;
    restCells();
    scrollRange_ = container().boundsInParent().h - kVisibleLength;
    mcScrollbar_.emplace(*this, use_.screen["_mcScrollbar"], kOneSlot,
                         [this](float position) { update(position); });

    std::vector<int> items = invFrameHint_;
    // Unknown items go before the list is cut to 34, so that they cost no valid item its place.
    std::erase_if(items, [this](int item) { return !use_.tables.item(item); });
    if (std::ssize(items) > inventaryitemcount) items.resize(inventaryitemcount);
    setItems(std::move(items));
}

bool InventoryStrip::isFull() const {
    // A reserved first slot counts as taken: 33 items leave room at rest (1 + 33 = 34), but not
    // while an item is on its way (2 + 33 = 35).
    return firstItemSlot() + std::ssize(invFrameHint_.get()) > inventaryitemcount;
}

int InventoryStrip::checkGroupplace(int item) const {
    const std::vector<int>& items = invFrameHint_;
    const auto found = std::ranges::find(items, item);
    return found == items.end() ? 0 : firstItemSlot() + static_cast<int>(found - items.begin());
}

const std::string& InventoryStrip::nameOf(int item) const {
    const LevelTables::Item* kind = use_.tables.item(item);
    if (!kind) throw MissingError("item", std::to_string(item), "the level's tables");
    return use_.texts.text(kind->nameKey, use_.screen.gameMc().stage().language());
}

void InventoryStrip::visibletrue(int item) {
    if (holds(item) || isFull()) return;
    std::vector<int> items = invFrameHint_;
    items.push_back(item);
    use_.flags.hintnewvar = false;
    setItems(std::move(items));
}

void InventoryStrip::visiblefalse(int item) {
    if (!holds(item)) return;
    // rearrange shows filled slots again, so this lasts only if no later item moves into the slot.
    slot(checkGroupplace(item)).hide();
    std::vector<int> items = invFrameHint_;
    items.erase(std::ranges::find(items, item));
    if (Clip& inHand = use_.screen["Invbox"]; inHand.currentFrame() == item) inHand.gotoAndStop(LastFNo);
    use_.flags.hintnewvar = false;
    setItems(std::move(items));
}

void InventoryStrip::Goreverse() {
    // Set before rearrange, which then starts at slot 2 and leaves the hidden slot 1 without an
    // item.
    awaitingItem_ = true;
    slot(1).hide();
    rearrange();
    // A scroll still running would carry the strip away from the top again.
    use_.screen.tweens().cancel(container());
    container().setY(0);
    mcScrollbar_->setPosition(0);
}

void InventoryStrip::land(int item) {
    // With the flag cleared and the new item in front, the others keep the slots they have already
    // moved to. Room is not tested here, so isFull has to be asked before Goreverse.
    awaitingItem_ = false;
    std::vector<int> items = invFrameHint_;
    items.insert(items.begin(), item);
    writeSlotKey(1, {true, true, item, "i" + std::to_string(item)});
    setItems(std::move(items));
}

void InventoryStrip::setItems(std::vector<int> items) {
    // Only the keys past the last item are emptied, so the one that land has just written for slot
    // 1 stays. With 3 items these are inven4 to inven34.
    for (int empty = static_cast<int>(items.size()) + 1; empty <= inventaryitemcount; ++empty) {
        writeSlotKey(empty, List());
    }
    invFrameHint_ = std::move(items);
    rearrange();
    use_.rules.GroupObjFun();
}

// The record has a key for each slot, which nothing reads back.
void InventoryStrip::writeSlotKey(int number, List landing) {
    use_.record.data().set("inven" + std::to_string(number), landing);
}

void InventoryStrip::rearrange() {
    // Every slot is reset first, because a shorter or shifted list leaves slots behind that no
    // longer hold an item.
    for (int number = 1; number <= inventaryitemcount; ++number) slot(number).gotoAndStop(LastFNo);
    int number = firstItemSlot();
    for (const int item : invFrameHint_.get()) {
        Clip& filled = slot(number++);
        filled.gotoAndStop(item);
        filled.setVisible(!(viewedItemHidden_ && item == clickBoxFNo_));
    }
    // Reads the items back from the slots' frames, so it has to follow the loop above.
    Groupinerfun();
    NewClickFun();
}

void InventoryStrip::highlight(Clip& selected) {
    selected["oc"].gotoAndStop(kSelected);
    selected["oc"].setGlow(kSelectionGlow);
}

void InventoryStrip::NewClickFun() {
    for (int number = 1; number <= inventaryitemcount; ++number) {
        Clip& outline = slot(number)["oc"];
        outline.gotoAndStop(kPlain);
        outline.setGlow({});
    }
}

void InventoryStrip::restCells() {
    for (int number = 1; number <= inventaryitemcount; ++number) cell(number).gotoAndStop(1);
}

void InventoryStrip::Groupinerfun() {
    for (int number = 1; number <= inventaryitemcount; ++number) {
        const LevelTables::Item* item = use_.tables.item(slot(number).currentFrame());
        cell(number)["mc"].setVisible(item && item->opens());
    }
}

void InventoryStrip::hideViewedItem() {
    viewedItemHidden_ = true;
    rearrange();
}

void InventoryStrip::showViewedItem() {
    if (std::exchange(viewedItemHidden_, false)) rearrange();
}

void InventoryStrip::update(float position) {
    if (use_.flags.pausevar) return;
    // With a range of 1000, position 0.5 moves the strip to y = -500.
    const Tween scroll{
        .y = std::round(-scrollRange_ * position), .time = 500ms, .ease = {Ease::Expo, Ease::Out}};
    use_.screen.tweens().cancel(container());
    use_.screen.tweens().to(*this, container(), scroll, [this] { OncompleteFunctionend(); });
}

void InventoryStrip::OncompleteFunctionend() {
    use_.itemHint.followScroll();
    use_.flags.hintnewvar = true;
    use_.screen.setClosecheck(true);
}

}  // namespace brindlemark
