/*
 * Routes pointer events to one of two stages and joins their drawings, game first. The stage last
 * pointed at is remembered, so it can be told when the pointer leaves it.
 */
#include "platform/desktop/StageStack.h"

namespace brindlemark {

void StageStack::move(Point point) {
    pointerFor(point).move(point);
}

void StageStack::press(Point point) {
    // Cleared first, so that pointerFor chooses the stage afresh even if an earlier press was
    // never released.
    pressed_ = false;
    Pointer& pointer = pointerFor(point);
    pressed_ = true;
    pointer.press(point);
}

void StageStack::release(Point point) {
    if (std::exchange(pressed_, false)) pointed_->pointer().release(point);
}

void StageStack::leave() {
    pressed_ = false;
    pointed_->pointer().leave();
}

bool StageStack::takeInvalid() {
    // Taken before the ||, which would otherwise skip the game's flag whenever the dialogs had
    // changed.
    const bool game = game_.takeInvalid();
    return dialogs_.takeInvalid() || game;
}

DrawList StageStack::drawing() {
    dialogs_.setLanguage(game_.language());
    DrawList list;
    appendDrawing(game_, list);
    appendDrawing(dialogs_, list);
    return list;
}

Stage& StageStack::stageAt(Point point) {
    return dialogs_.pointer().targetAt(point) ? dialogs_ : game_;
}

Pointer& StageStack::pointerFor(Point point) {
    Stage* next = pressed_ ? pointed_ : &stageAt(point);
    if (next != pointed_) std::exchange(pointed_, next)->pointer().leave();
    return pointed_->pointer();
}

}  // namespace brindlemark
