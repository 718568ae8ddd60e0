/*
 * Plays the sky clip from "a1" to "a2", or jumps there once seen; the arrival marks it seen and
 * leads on unless zpuzzlesolved1 is done.
 */
#include "levels/level1/scenes/Intro.h"

namespace brindlemark::level1 {

void Intro::main3Handler() {
    tutorial.hide();
    sky().attachScripts(*this, {{"a1", [this] { setOut(); }}, {"a2", [this] { arrive(); }}});
}

void Intro::setOut() {
    settle(sky());
    wasSeen() ? sky().gotoAndStop("a2") : sky().play();
}

void Intro::arrive() {
    settle(sky());
    steps.puzzle35 = kDone;
    steps.puzzle36 = kDone;
    if (steps.zpuzzlesolved1 < kDone) screen.goTo(kStudy);
}

}  // namespace brindlemark::level1
