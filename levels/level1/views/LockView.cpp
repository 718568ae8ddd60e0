/*
 * Sends a lock that is already woken or solved on to its next state, and otherwise hands the work
 * to the tap and lock helpers.
 */
#include "levels/level1/views/LockView.h"

namespace brindlemark::level1 {
namespace {

constexpr int kButtonOpened = 2;

}  // namespace

Clip& LockView::button() const {
    return panell[holder_]["lock1"];
}

void LockView::awaitWaking(std::string_view target) {
    if (code_.step >= kAwake) return clip().gotoAndStop("a2");
    awaitTap(code_.step, target);
}

void LockView::awaitCode() {
    button().show();
    if (code_.step >= kCodeAccepted) {
        // A close-up's button hangs from the holder, not from the state clip, so its frame is set
        // separately.
        button().gotoAndStop(kButtonOpened);
        return clip().gotoAndStop("a3");
    }
    lock.openLock({.clip = clip(),
                   .step = code_.step,
                   .answer = code_.answer,
                   .prerequisite = code_.prerequisite,
                   .button = button(),
                   .label = "a2",
                   .sound = code_.sound});
}

}  // namespace brindlemark::level1
