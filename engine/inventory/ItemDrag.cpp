/*
 * Turns pointer events on the strip's slots into selections, inner views and drags. A press first
 * clears the last selection, then either opens the item's inner view or drags the slot itself;
 * hmc_ is set while that drag runs, and the release handlers do nothing without it. The selection
 * is the frame of Invbox and outlives the drag, so an item can be let go and then used by a tap.
 */
#include "engine/inventory/ItemDrag.h"

#include "engine/LevelRules.h"
#include "engine/hints/HintDisplays.h"
#include "engine/hints/HintGate.h"
#include "engine/hints/ItemHint.h"
#include "engine/inventory/InventoryStrip.h"
#include "engine/screen/CloseUpPanel.h"
#include "engine/screen/PlayScreen.h"
#include "engine/state/PlayFlags.h"

namespace brindlemark {

void ItemDrag::setUp() {
    hmc_ = movieMc1_ = nullptr;
    hideName();
    deselect();
}

void ItemDrag::attach() {
    for (int number = 1; number <= InventoryStrip::inventaryitemcount; ++number) {
        Clip& slot = use_.strip.slot(number);
        slot.onPress(*this, &ItemDrag::downFun);
        slot.on(Event::Drag, *this, &ItemDrag::hitchecksfun);
        // The frame is read at each event, because the slot's item changes over time.
        slot.on(Event::Over, *this, [this, &slot] { use_.rules.mouseOver(slot.currentFrame()); });
        slot.on(Event::Out, *this, &ItemDrag::mouseOut);
    }
    // Heard on the whole game clip, since a drag may end far from its slot.
    use_.screen.gameMc().on(Event::Release, *this, &ItemDrag::upFun);
    use_.screen.gameMc().on(Event::Leave, *this, &ItemDrag::upFun1);
}

int ItemDrag::selectedItem() const {
    return use_.screen["Invbox"].currentFrame();
}

void ItemDrag::deselect() {
    use_.screen["Invbox"].gotoAndStop(LastFNo);
    use_.strip.NewClickFun();
}

void ItemDrag::hideName() {
    use_.screen.hud()["txtobject_mc"].hide();
}

void ItemDrag::downFun(const PointerEvent& press) {
    use_.itemHint.TYROncompleteFunction();
    use_.itemHint.forget();
    use_.hints.GlowVisFalseFun();
    // This and deselect can both take highlights off, so they come before the new one is set.
    use_.strip.showViewedItem();
    deselect();

    // A slot that has just been vacated shows no item, and is dragged like one that no drop accepts.
    Clip& slot = press.listener;
    const LevelTables::Item* item = use_.tables.item(slot.currentFrame());
    if (item) showName(*item);
    use_.strip.highlight(slot);
    // deselect has emptied Invbox and startDrag fills it, so an item that opens does not become
    // the selection here.
    item && item->opens() ? openInnerView(*item) : startDrag(slot);
}

void ItemDrag::showName(const LevelTables::Item& item) {
    Clip& namePopup = use_.screen.hud()["txtobject_mc"];
    namePopup["txtObject"].setText(use_.strip.nameOf(item.frame));
    namePopup.show();
}

void ItemDrag::openInnerView(const LevelTables::Item& item) {
    use_.strip.setViewedItem(item.frame);
    use_.screen.goTo(item.view.room);
    use_.panell.openInnerView(item.view.label);
    item.view.handler();
    use_.rules.GroupObjFun();
}

void ItemDrag::startDrag(Clip& slot) {
    hmc_ = slot.shared();
    use_.screen["Invbox"].gotoAndStop(slot.currentFrame());
    use_.flags.hintnewvar = false;
    use_.gate.disarmHintButton();
    use_.screen.pointer().startDrag(slot);
    use_.rules.GroupObjFunNull();
}

// Over a part of the HUD the item snaps back, and stays selected.
void ItemDrag::hitchecksfun() {
    const Clip& hud = use_.screen.hud();
    // hit4 is tested against the mj part alone, the other three against the whole slot.
    const bool overHud = hmc_->overlaps(hud["hit1"]) || hmc_->overlaps(hud["hit2"]) ||
                         hmc_->overlaps(hud["hit3"]) || (*hmc_)["mj"].overlaps(hud["hit4"]);
    if (overHud) putBack();
}

void ItemDrag::upFun() {
    if (!hmc_) return;
    use_.strip.NewClickFun();
    use_.flags.hintnewvar = true;
    // The drop needs hmc_ to see what the item touches, so it comes before endDrag clears it.
    use_.rules.tryDrop();
    endDrag();
    use_.rules.GroupObjFun();
}

// The drag was cut short.
void ItemDrag::upFun1() {
    if (!hmc_) return;
    use_.strip.NewClickFun();
    use_.flags.hintnewvar = true;
    endDrag();
}

void ItemDrag::endDrag() {
    putBack();
    hideName();
}

void ItemDrag::putBack() {
    // Cleared first, so that a second call returns at once; the local pointer keeps the slot for
    // the steps below.
    const ClipPtr slot = std::exchange(hmc_, nullptr);
    if (!slot) return;  // the drop itself has stopped play
    use_.screen.pointer().stopDrag();
    slot->setPosition(homeOf(*slot));
    if (const ClipPtr copy = std::exchange(movieMc1_, nullptr)) {
        copy->removeFromParent();
        // A slot that the drop has emptied stays hidden, and one that still shows an item comes
        // back.
        slot->setVisible(slot->currentFrame() != LastFNo);
    }
    use_.gate.armHintButton();
}

}  // namespace brindlemark
