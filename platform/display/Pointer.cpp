/*
 * Turns raw pointer reports into events on the clip tree. Press and release go through move first,
 * so that position, hover and drag are up to date before the target is looked up. The clips are
 * held weakly between reports, so one that has been destroyed simply stops being hovered, pressed
 * or dragged.
 */
#include "platform/display/Pointer.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace brindlemark {

void Pointer::startDrag(Clip& clip, std::optional<Rect> limits) {
    if (!clip.parent()) return;
    dragged_ = clip.shared();
    // With the pointer at 100 and the clip at 90 in the parent's units the grip is -10, so a
    // pointer at 130 puts the clip at 120.
    grip_ = clip.position() - clip.parent()->fromStage(position_);
    limits_ = limits;
    stage_.invalidate();
}

void Pointer::stopDrag() {
    dragged_.reset();
    stage_.invalidate();
}

Clip* Pointer::targetAt(Point point) const {
    return stage_.root().hitTest(point);
}

bool Pointer::wantsHandCursor() const {
    // An ancestor that wants the hand gives it to everything inside it.
    for (const Clip* clip = targetAt(position_); clip; clip = clip->parent()) {
        if (clip->handCursor()) return true;
    }
    return false;
}

void Pointer::move(Point point) {
    stage_.loop().dispatch([&] { follow(point); });
}

void Pointer::press(Point point) {
    move(point);
    stage_.loop().dispatch([&] {
        Clip* target = targetAt(point);
        pressed_ = target ? target->shared() : nullptr;
        stage_.invalidate();
        if (target) bubble(Event::Press, *target);
    });
}

void Pointer::release(Point point) {
    move(point);
    stage_.loop().dispatch([&] {
        // Emptied before any handler runs, so pressed() is already null during Release and Click.
        const ClipPtr wasPressed = std::exchange(pressed_, {}).lock();
        stage_.invalidate();
        Clip* target = dragged() ? dragged() : targetAt(point);
        if (!target) return;
        // Holds the target through the Release handlers, which may drop it from the tree, so that
        // Click can still be sent. It is never null here, so a press whose clip has gone cannot
        // match it.
        const ClipPtr kept = target->shared();
        bubble(Event::Release, *target);
        if (kept == wasPressed) bubble(Event::Click, *target);
    });
}

void Pointer::leave() {
    stage_.loop().dispatch([&] {
        if (!std::exchange(pressed_, {}).expired()) stage_.invalidate();
        hover(nullptr);
        broadcast(Event::Leave, stage_.root());
    });
}

void Pointer::follow(Point point) {
    const bool moved = std::exchange(position_, point) != point;
    const ClipPtr clip = dragged_.lock();
    // A dragged clip that has left the stage ends the drag, and hovering resumes. While a drag
    // lasts, no Over or Out is sent.
    if (!clip || !clip->onStage()) {
        dragged_.reset();
        return hover(targetAt(point));
    }
    if (!moved) return;
    Point place = clip->parent()->fromStage(point) + grip_;
    if (limits_) {
        // std::clamp needs a low bound that is not above the high one, so the limits must not have
        // a negative size; a width of 0 pins x.
        place = {std::clamp(place.x, limits_->x, limits_->right()),
                 std::clamp(place.y, limits_->y, limits_->bottom())};
    }
    clip->setPosition(place);
    bubble(Event::Drag, *clip);
}

void Pointer::hover(Clip* target) {
    const ClipPtr next = target ? target->shared() : nullptr;
    // The new target is stored before the events go out, so a handler that causes another hover
    // compares against the current state.
    const ClipPtr previous = std::exchange(hovered_, next).lock();
    if (previous == next) return;
    if (previous) bubble(Event::Out, *previous);
    if (next) bubble(Event::Over, *next);
}

void Pointer::bubble(Event event, Clip& target) {
    // The way up is fixed first: a handler may take its element out of the tree.
    std::vector<ClipPtr> way;
    for (Clip* clip = &target; clip; clip = clip->parent()) way.push_back(clip->shared());
    for (const ClipPtr& clip : way) clip->listeners().notify(event, {target, *clip, position_});
}

void Pointer::broadcast(Event event, Clip& clip) {
    clip.listeners().notify(event, {clip, clip, position_});
    // Iterates over a copy that also keeps the children alive, because a handler may change the
    // list.
    for (const ClipPtr& child : std::vector(clip.children())) broadcast(event, *child);
}

}  // namespace brindlemark
