// The mouse or finger over a stage: turns its movements into events on the tree, and drags elements.
#pragma once

#include <memory>
#include <optional>

#include "platform/display/Listeners.h"

namespace brindlemark {

class Stage;

class Pointer {
public:
    explicit Pointer(Stage& stage) : stage_(stage) {}

    /// `clip` follows the pointer from now on, its position kept within `limits` of its parent's units.
    /// Meanwhile it is drawn over everything, past any mask.
    void startDrag(Clip& clip, std::optional<Rect> limits = {});
    void stopDrag();
    Clip* dragged() const { return dragged_.lock().get(); }
    /// The target of the press that is still held, if any.
    Clip* pressed() const { return pressed_.lock().get(); }
    Point position() const { return position_; }
    /// The target that a press at `point` would have, if any.
    Clip* targetAt(Point point) const;
    bool wantsHandCursor() const;

    // What the back end reports, each as one event.
    void move(Point point);
    void press(Point point);
    void release(Point point);
    void leave();

private:
    void follow(Point point);
    void hover(Clip* target);
    void bubble(Event event, Clip& target);
    void broadcast(Event event, Clip& clip);

    Stage& stage_;
    Point position_;
    std::weak_ptr<Clip> hovered_, pressed_, dragged_;
    Point grip_;  ///< from the pointer to the dragged element's origin, in its parent's units
    std::optional<Rect> limits_;
};

}  // namespace brindlemark
