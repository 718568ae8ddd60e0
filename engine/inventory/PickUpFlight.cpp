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
constexpr float kInFlightScale = 0.5f;

}  // namespace

Clip& PickUpFlight::flyer() const {
    return use_.screen["_tween12"];
}

void PickUpFlight::setUp() {
    showName(false);
}

bool PickUpFlight::isReady() const {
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
    use_.screen.enablefalse();
    use_.flags.hintnewvar = false;
    use_.strip.Goreverse();
    use_.sounds.playsound("Mobjnappear");

    flyer().setPosition(use_.screen["p_mc"].position());
    flyer().show();
    showName(true);
    Clip& picture = flyer()["oc"];
    picture.gotoAndStop(item);
    picture.setScale(kInFlightScale);
    const Tween grow{.scale = picture.layout()->pose.scaleX, .time = kMove, .ease = {Ease::Back, Ease::Out}};
    use_.screen.tweens().to(*this, picture, grow,
                            [this, cargo = Cargo{item, step, value}] { OncompleteFunction3(cargo); });
}

void PickUpFlight::OncompleteFunction3(const Cargo& cargo) {
    use_.screen.loop().after(*this, kHold, [this, cargo] { flyToStrip(cargo); });
}

void PickUpFlight::flyToStrip(const Cargo& cargo) {
    use_.sounds.playsound("Mitemcollect");
    showName(false);
    const Point entry = use_.screen["pobjMc"].position();
    Tweens& tweens = use_.screen.tweens();
    tweens.to(*this, flyer()["oc"], {.scale = kInFlightScale, .time = kMove});
    tweens.to(*this, flyer(), {.x = entry.x, .y = entry.y, .time = kMove},
              [this, cargo] { OncompleteFunction(cargo); });
}

void PickUpFlight::OncompleteFunction(const Cargo& cargo) {
    flyer().hide();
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
