/*
 * Turns presses on scene objects into items that fly into the strip. `object_takenfun` arms an
 * object under a member number; the press runs `object_takenfunfalse`, which plays the effects of
 * that member's style, hides the object and hands the item, the step and its new value to the
 * flight. A member keeps one owner for its handler, so arming it again drops the earlier object.
 */
#include "engine/triggers/PickUps.h"

#include <algorithm>

#include "engine/hints/HintDisplays.h"
#include "engine/inventory/PickUpFlight.h"
#include "engine/screen/LevelSounds.h"
#include "engine/screen/PlayScreen.h"
#include "platform/MissingError.h"

namespace brindlemark {
namespace {

enum class Style { FlashAndSound, Flash, Collectible };

struct Members {
    int first, last;
    Style style;
};
// The ranges leave a gap: 13 and 14 match none, so `styleOf` throws for them before anything is
// armed.
constexpr Members kFamily[] = {
    {1, 4, Style::FlashAndSound},
    {5, 5, Style::Collectible},
    {6, 12, Style::Flash},
    {15, 15, Style::Collectible},
};
constexpr Time kFlashTime = 150ms;

Style styleOf(int member) {
    const auto* found = std::ranges::find_if(kFamily, [member](const Members& members) {
        return member >= members.first && member <= members.last;
    });
    if (found == std::end(kFamily))
        throw MissingError("member", std::to_string(member), "the pick-up family");
    return found->style;
}

}  // namespace

PickUps::PickUps(Owner& parent, Neighbours neighbours)
    : Owner(parent), use_(neighbours), collected1_(neighbours.record, "collected1") {}

void PickUps::object_takenfun(const PickUp& pickUp) {
    if (styleOf(pickUp.member) == Style::Collectible) collected1_ = true;
    // Makes the member's owner on first use and finds the same one afterwards, so the release
    // below frees it of the object armed before.
    Owner& member = armed_.try_emplace(pickUp.member, static_cast<Owner&>(*this)).first->second;
    member.release();
    pickUp.object.setHandCursor(true);
    pickUp.object.onPress(member, [this, pickUp, value = pickUp.step + 1](const PointerEvent& press) {
        object_takenfunfalse(pickUp, value, press.position);
    });
}

void PickUps::object_takenfunfalse(const PickUp& pickUp, int value, Point pressed) {
    // Tested before the release, so a press while the flight is not ready leaves the object armed
    // and visible for another try.
    if (!use_.flight.isReady()) return;
    armed_.at(pickUp.member).release();
    const Style style = styleOf(pickUp.member);
    if (style != Style::Collectible) flash(pressed);
    if (style == Style::FlashAndSound) use_.sounds.playsound("Minventory");
    use_.hints.GlowVisFalseFun();
    pickUp.object.hide();
    use_.flight.clickFunction(pickUp.item, pickUp.step, value);
}

void PickUps::flash(Point onStage) {
    Clip& holder = use_.screen["pickUpFlash"];
    Clip& glow = holder.addChild(use_.screen.symbols().GlowObjMc);
    glow.setPosition(holder.fromStage(onStage));
    glow.gotoAndPlay(1);
    use_.screen.loop().after(*this, kFlashTime, [&glow] { glow.removeFromParent(); });
}

}  // namespace brindlemark
