#include "levels/level1/views/Drawer.h"

namespace brindlemark::level1 {

void Drawer::setUp() {
    runStates({state("a1", &Drawer::standShut), cue("s1", drawer_.sound), state("a2", &Drawer::standOpen)});
}

// While it is locked, the engine follows a press on its front to the puzzle screen.
void Drawer::standShut() {
    if (drawer_.slidOut >= kDone) return clip().gotoAndStop("a2");
    if (drawer_.step < kOpened) return;
    screen.enablefalse();
    flags.hintnewvar = false;
    clip().play();
}

void Drawer::standOpen() {
    drawer_.slidOut = kDone;
    offer(clip()[drawer_.object], drawer_.item, drawer_.step, kEmptied);
}

}  // namespace brindlemark::level1
