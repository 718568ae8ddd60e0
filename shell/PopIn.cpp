/*
 * Shrinks a clip to 0.9 and tweens it back to 1 in 250 ms, overshooting a little on the way.
 */
#include "shell/PopIn.h"

#include "platform/display/Stage.h"

namespace brindlemark {

void popIn(const Owner& owner, Clip& dialog) {
    if (dialog.stage().frameRate() < kNormalFrameRate) return;
    dialog.setScale(0.9F);
    dialog.stage().tweens().to(owner, dialog, {.scale = 1, .time = 250ms, .ease = {Ease::Back, Ease::Out}});
}

}  // namespace brindlemark
