/*
 * Carries a picked-up item through a chain of timed callbacks: 200 ms at the show point, a hold of
 * 1000 ms and 200 ms to the strip, 1.4 seconds in all. Cargo is copied from stage to stage but
 * only refers to the step, which has to outlive the flight. Input is locked in clickFunction and
 * unlocked in OncompleteFunction1, and the strip keeps slot 1 free meanwhile.
 */
#include "engine/inventory/PickUpFlight.h"

#include "engine/LevelRules.h"
#include "engine/course/ProgressMeter.h"
#include "engine/inventory/InventoryStrip.h"
#include "engine/screen/LevelSounds.h"
#include "engine/screen/PlayScreen.h"
#include "engine/state/LevelRecord.h"
#include "engine/state/PlayFlags.h"

namespace brindlemark {
namespace {

constexpr Time kMove = 200ms;
constexpr Time kHold = 1000ms;
/// The size of the item on its way to the strip, in the units of the flying clip.
constexpr float kInFlightSize = 50;

void sizeTo(Clip& clip, float side) {
    // The box is measured at the present scale: a scale of 0.5 at a width of 100 becomes 0.25 for
    // a side of 50. Each axis is fitted by itself, and an empty box is left alone, as it would
    // divide by zero.
    const Rect box = clip.boundsInParent();
    if (box.empty()) return;
    clip.set(&Pose::scaleX, clip.pose().scaleX * side / box.w);
    clip.set(&Pose::scaleY, clip.pose().scaleY * side / box.h);
}

}  // namespace

Clip& PickUpFlight::flyer() const {
    return use_.screen["_tween12"];
}

void PickUpFlight::setUp() {
    showName(false);
}

bool PickUpFlight::isReady() const {
    // The flying clip's visibility is the only mark of a flight under way.
    return !flyer().visible() && !use_.strip.isFull();
}

void PickUpFlight::showName(bool shown) {
    Clip& popup = *use_.screen.symbols().tweenbox;
    popup.setVisible(shown);
    Clip& sparks = popup["mcSparkAnimation"];
    shown ? sparks.gotoAndPlay(1) : sparks.stop();
}

void PickUpFlight::clickFunction(int item, Step& step, int value) {
    (*use_.screen.symbols().tweenbox)["txtObject1"].setText(use_.strip.nameOf(item));
    // nameOf throws for an unknown item, so it runs before input is locked and the strip moves.
    use_.screen.enablefalse();
    use_.flags.hintnewvar = false;
    use_.strip.Goreverse();
    use_.sounds.playsound("Mobjnappear");

    const Point shown = use_.screen["p_mc"].position();
    flyer().setPosition(shown);
    flyer().show();
    showName(true);
    Clip& picture = flyer()["oc"];
    picture.gotoAndStop(item);
    // The last flight left it small.
    picture.set(&Pose::scaleX, picture.layout()->pose.scaleX);
    picture.set(&Pose::scaleY, picture.layout()->pose.scaleY);
    // The item stands still at the show point; the tween only times the first stage.
    use_.screen.tweens().to(*this, flyer(), {.x = shown.x, .y = shown.y, .time = kMove},
                            [this, cargo = Cargo{item, step, value}] { OncompleteFunction3(cargo); });
}

void PickUpFlight::OncompleteFunction3(const Cargo& cargo) {
    use_.screen.loop().after(*this, kHold, [this, cargo] { flyToStrip(cargo); });
}

void PickUpFlight::flyToStrip(const Cargo& cargo) {
    use_.sounds.playsound("Mitemcollect");
    showName(false);
    sizeTo(flyer()["oc"], kInFlightSize);
    const Point entry = use_.screen["pobjMc"].position();
    use_.screen.tweens().to(*this, flyer(), {.x = entry.x, .y = entry.y, .time = kMove},
                            [this, cargo] { OncompleteFunction(cargo); });
}

void PickUpFlight::OncompleteFunction(const Cargo& cargo) {
    flyer().hide();
    // No progress is saved before this point. The step goes first, because land runs the level's
    // GroupObjFun, which then finds the new value.
    use_.progress.savesharedobj(cargo.step, cargo.value);
    use_.record.markSaved();
    use_.strip.land(cargo.item);
    OncompleteFunction1();
}

void PickUpFlight::OncompleteFunction1() {
    use_.screen.enabletrue();
    use_.rules.applyUsedUpRules();
    use_.flags.hintnewvar = true;
}

}  // namespace brindlemark
