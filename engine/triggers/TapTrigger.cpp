/*
 * Arms one tap at a time and fires it once. The press disarms the trigger, locks input, saves the
 * step with the value worked out while arming, clears the hints and plays the clip on from its
 * label.
 */
#include "engine/triggers/TapTrigger.h"

#include "engine/course/ProgressMeter.h"
#include "engine/hints/HintDisplays.h"
#include "engine/screen/LevelSounds.h"
#include "engine/screen/PlayScreen.h"
#include "engine/state/PlayFlags.h"

namespace brindlemark {

void TapTrigger::Click_Movefun(const Tap& tap) {
    release();
    Clip& target = tap.tapClip ? *tap.tapClip : tap.clip;
    target.setHandCursor(true);
    target.onPress(*this, [this, tap, value = tap.step + 1,
                           played = tap.clip.weak_from_this()](const PointerEvent& press) {
        press.listener.setHandCursor(false);
        // The clip is held weakly, so a press that comes after it has gone takes no step.
        if (!played.expired()) fire(tap, value);
    });
}

void TapTrigger::fire(const Tap& tap, int value) {
    release();
    use_.sounds.playsoundk(tap.sound);
    use_.flags.hintnewvar = false;
    use_.screen.enablefalse();
    use_.progress.savesharedobj(tap.step, value);
    use_.hints.GlowVisFalseFun();
    tap.clip.gotoAndPlay(tap.label);
}

}  // namespace brindlemark
