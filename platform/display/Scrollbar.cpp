/*
 * Maps a position from 0 to 1 onto the handle's y and back. Arrows, presses on the track and drags
 * all end in scrollTo, which places the handle and reports, while setPosition places it silently.
 * The dragging itself is left to the stage's pointer, which keeps the handle within travel.
 */
#include "platform/display/Scrollbar.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace brindlemark {

Scrollbar::Scrollbar(Owner& parent, Clip& art, float arrowStep, Report report)
    : Owner(parent),
      track_(art["mcTrack"].shared()),
      handle_(art["mcDrag"].shared()),
      report_(std::move(report)) {
    art["mcUpLeft"].onPress(*this, [this, arrowStep] { scrollTo(position_ - arrowStep); });
    art["mcDownRight"].onPress(*this, [this, arrowStep] { scrollTo(position_ + arrowStep); });
    track_->onPress(*this, &Scrollbar::jumpToPress);
    handle_->onPress(*this, [this] { handle_->stage().pointer().startDrag(*handle_, travel()); });
    handle_->on(Event::Drag, *this, &Scrollbar::followHandle);
    handle_->on(Event::Release, *this, &Scrollbar::letGo);
    handle_->on(Event::Leave, *this, &Scrollbar::letGo);
    setPosition(0);
}

Rect Scrollbar::travel() const {
    const Rect track = track_->boundsInParent();
    const Rect handle = handle_->boundsInParent();
    // The handle's origin need not be at its top edge, so the distance between them is added. A
    // width of 0 holds x still, and a height of at least 1 allows dividing by it even when the
    // handle fills the track.
    return {handle_->x(), track.y + handle_->y() - handle.y, 0, std::max(track.h - handle.h, 1.0f)};
}

void Scrollbar::setPosition(float position) {
    position_ = std::clamp(position, 0.0f, 1.0f);
    const Rect way = travel();
    handle_->setY(way.y + way.h * position_);
}

void Scrollbar::scrollTo(float position) {
    setPosition(position);
    report_(position_);
}

void Scrollbar::followHandle() {
    const Rect way = travel();
    scrollTo((handle_->y() - way.y) / way.h);
}

void Scrollbar::jumpToPress(const PointerEvent& press) {
    const float pressedY = handle_->parent()->fromStage(press.position).y;
    // Brings the handle's centre to the press: 75 units below it, with a travel of 150, adds 0.5
    // to the position.
    scrollTo(position_ + (pressedY - handle_->boundsInParent().centre().y) / travel().h);
}

void Scrollbar::letGo() {
    Pointer& pointer = handle_->stage().pointer();
    // Leave reaches every element, so this also runs while something else is being dragged, which
    // must go on.
    if (pointer.dragged() == handle_.get()) pointer.stopDrag();
}

}  // namespace brindlemark
