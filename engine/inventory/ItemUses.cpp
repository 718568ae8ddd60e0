/*
 * Tests the item in hand against a target in the scene and, if it fits, plays the target on. The
 * two drop functions decide at once and need a running drag, since they read the slot from
 * ItemDrag::hmc. The board instead arms one place, which waits in armed_ until boardTapped,
 * reached by a tap or through dropOnBoard, fills it.
 */
#include "engine/inventory/ItemUses.h"

#include "engine/course/ProgressMeter.h"
#include "engine/hints/HintDisplays.h"
#include "engine/inventory/InventoryStrip.h"
#include "engine/inventory/ItemDrag.h"
#include "engine/screen/LevelSounds.h"
#include "engine/screen/PlayScreen.h"

namespace brindlemark {
namespace {

constexpr int kFilled = 2;

bool isComplete(const Clip& board, int places) {
    for (int place = 1; place <= places; ++place) {
        if (board.child("i", place).currentFrame() != kFilled) return false;
    }
    return true;
}

}  // namespace

bool ItemUses::objectHitFunction(const Drop& drop) {
    armed_.reset();
    if (!lands(drop, (*use_.drag.hmc())["mj"])) return false;
    use_.sounds.playsoundk(drop.sound);
    use_.strip.visiblefalse(drop.item);
    takeStep(drop);
    return true;
}

bool ItemUses::GobjectHitFunction(const Drop& drop) {
    if (!lands(drop, *use_.drag.hmc())) return false;
    if (!drop.sound.empty()) use_.sounds.playsound(drop.sound);
    takeStep(drop);
    return true;
}

bool ItemUses::lands(const Drop& drop, const Clip& touching) {
    use_.hints.GlowVisFalseFun();
    const Clip& target = drop.hitTarget ? *drop.hitTarget : drop.clip;
    return use_.drag.selectedItem() == drop.item && drop.clip.currentLabel() == drop.label &&
           target.overlaps(touching);
}

void ItemUses::takeStep(const Drop& drop) {
    use_.screen.enablefalse();
    use_.progress.savesharedobj(drop.step, drop.step + 1);
    drop.clip.gotoAndPlay(drop.label);
}

void ItemUses::objectHitFunction1(const Place& place) {
    use_.hints.GlowVisFalseFun();
    if (place.step >= 1) return place.marker.gotoAndStop(kFilled);
    if (board_.get() != &place.board) {
        release();
        board_ = place.board.shared();
    }
    // Place holds references and cannot be assigned, so a new one is built in its stead. board_ is
    // set by now, which is why dropOnBoard tests only armed_.
    armed_.emplace(place);
    place.board.setHandCursor(true);
    place.board.onPress(*this, &ItemUses::boardTapped);
}

void ItemUses::dropOnBoard() {
    if (armed_ && board_->isShown() && board_->overlaps((*use_.drag.hmc())["mj"])) boardTapped();
}

void ItemUses::boardTapped() {
    if (!armed_ || use_.drag.selectedItem() != armed_->item || board_->currentLabel() != armed_->label)
        return;
    // Copied and disarmed before anything else: visiblefalse ends in the level's GroupObjFun, and
    // a place armed from there must not disturb this one.
    const Place place = *std::exchange(armed_, std::nullopt);

    use_.hints.GlowVisFalseFun();
    use_.sounds.playsoundk(place.sound);
    place.step = 1;
    place.marker.gotoAndStop(kFilled);
    use_.strip.visiblefalse(place.item);
    // The press on the item brought the viewed one back into the strip, so under such a label it
    // is hidden again.
    if (use_.screen.label().find("iner") != std::string_view::npos) use_.strip.hideViewedItem();
    if (!isComplete(place.board, place.count)) return;
    use_.screen.enablefalse();
    place.board.gotoAndPlay(place.label);
}

}  // namespace brindlemark
