/*
 * Finds an item's place in the strip and picks one of three hints: an arrow if it is out of view,
 * a marker on its glowing cell, or a hand that acts out a drag. `show()` stores the request, and
 * `followScroll()` can draw it afresh from there. A demonstration holds the screen from
 * `GlowInventory()` until `TYROncompleteFunction()`, and `handHolder_` tells whether one is
 * running.
 */
#include "engine/hints/ItemHint.h"

#include "engine/hints/HintDisplays.h"
#include "engine/hints/HintGate.h"
#include "engine/inventory/InventoryStrip.h"
#include "engine/screen/LevelSounds.h"
#include "engine/screen/PlayScreen.h"
#include "engine/state/PlayFlags.h"

namespace brindlemark {
namespace {

enum PathFrame { kArrows = 7, kItemInView };

constexpr int kCellGlowing = 2;

}  // namespace

Clip& ItemHint::path() const {
    return use_.screen["InvenHintpath_mc"];
}

void ItemHint::setUp() {
    forget();
    handHolder_ = nullptr;
}

void ItemHint::show(int item, int dragId) {
    invDisNo_ = item;
    dragId_ = dragId;
    InventoryDisplay();
}

void ItemHint::followScroll() {
    const bool pointsAtCell = path().visible() && path().currentFrame() == kItemInView;
    if (reomvFin_ || pointsAtCell) InventoryDisplay();
}

void ItemHint::hide() {
    if (!path().visible()) return;
    path().hide();
    use_.screen.symbols().hintGlow2->removeFromParent();
    use_.strip.restCells();
}

int ItemHint::viewAreaOver(int slot) const {
    // Counts down, so a slot that touches areas 1 and 2 gives 2.
    for (int area = InventoryStrip::kSlotsInView; area >= 1; --area) {
        if (use_.strip.slot(slot).overlaps(use_.screen["mcContent"].child("Hhit", area))) return area;
    }
    return 0;
}

void ItemHint::InventoryDisplay() {
    // An unfinished demonstration ends first, so that its holder is home and its hold released
    // before anything new is drawn.
    TYROncompleteFunction();
    hide();
    path().show();
    const int slot = use_.strip.checkGroupplace(invDisNo_);
    InvenHintVis(slot, slot == 0 ? 0 : viewAreaOver(slot));
}

void ItemHint::InvenHintVis(int slot, int viewArea) {
    // While this is set, `followScroll()` looks for the item again, so the arrow gives way to the
    // cell or the drag once the item is in view.
    reomvFin_ = viewArea == 0;
    if (reomvFin_) return pointAtArrow(slot);

    use_.strip.cell(slot).gotoAndPlay(kCellGlowing);
    // A demonstration clears the flag only when it ends.
    if (dragId_ != 0) return GlowInventory(slot, viewArea);
    use_.flags.hintnewvar = false;
    pointAtCell(slot, viewArea);
}

Point ItemHint::visibleCentre(int slot, int viewArea) const {
    // The strip may rest between two slots.
    const Rect area = use_.screen["mcContent"].child("Hhit", viewArea).stageBounds();
    return area.intersected(use_.strip.slot(slot).stageBounds()).centre();
}

void ItemHint::pointAtCell(int slot, int viewArea) {
    path().gotoAndStop(kItemInView);
    Clip& marker = path()["mcHintVis"];
    marker.setPosition(path().fromStage(visibleCentre(slot, viewArea)));
    startGlow(use_.screen.symbols().hintGlow, marker);
    use_.sounds.glowsound();
}

void ItemHint::pointAtArrow(int slot) {
    const float viewTop = use_.screen["mcContent.Hhit1"].stageBounds().y;
    // Slot 0 has no bounds to measure and counts as before the view. With the view's top at y 100,
    // a slot at 40 lights mcHintVis and one at 400 lights mcHintVis1.
    const bool liesBeforeView = slot == 0 || use_.strip.slot(slot).stageBounds().y < viewTop;
    path().gotoAndStop(kArrows);
    startGlow(use_.screen.symbols().hintGlow2, path()[liesBeforeView ? "mcHintVis" : "mcHintVis1"]);
    use_.sounds.glowsound();
}

void ItemHint::GlowInventory(int slot, int viewArea) {
    path().gotoAndStop(dragId_);
    const Point dropPoint = path()["mcHintVis1"].position();
    handHolder_ = path().child("ImcHintVis", viewArea).shared();
    // The start point stands over the middle of its view area, which a half-scrolled item only touches.
    const Point areaCentre = use_.screen["mcContent"].child("Hhit", viewArea).stageBounds().centre();
    // Both points are in the path's coordinates before they are subtracted. If the area's middle
    // is at y 150 and the visible part's at 130, the hand starts at its home y minus 20.
    const Point shift = path().fromStage(visibleCentre(slot, viewArea)) - path().fromStage(areaCentre);
    handHolder_->setPosition(homeOf(*handHolder_) + shift);
    handHolder_->addChild(use_.screen.symbols().Hand_mc1);
    use_.gate.disarmHintButton();
    use_.screen.holdForHint(HintHold::DragDemonstration);
    use_.sounds.glowsound1();
    use_.screen.tweens().to(*this, *handHolder_, {.x = dropPoint.x, .y = dropPoint.y, .time = 1s},
                            [this] { TYROncompleteFunction(); });
}

void ItemHint::TYROncompleteFunction() {
    // Emptying the member first makes a second call return at once, and the local pointer keeps
    // the clip alive through the clean-up.
    const ClipPtr holder = std::exchange(handHolder_, nullptr);
    if (!holder) return;
    use_.screen.tweens().cancel(*holder);
    holder->removeChildren();
    holder->setPosition(homeOf(*holder));
    use_.strip.restCells();
    use_.screen.releaseHint(HintHold::DragDemonstration);
    use_.flags.hintnewvar = false;
    use_.gate.armHintButton();
}

}  // namespace brindlemark
