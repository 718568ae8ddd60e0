// What is on the screen: the game's stage, and above it a stage for the device's own dialogs.
// The pointer goes to the dialogs where it hits one, and to the game elsewhere.
#pragma once

#include "platform/display/DrawList.h"
#include "platform/display/Stage.h"

namespace brindlemark {

class StageStack {
public:
    explicit StageStack(EventLoop& loop) : game_(loop), dialogs_(loop) {}

    Stage& game() { return game_; }
    Stage& dialogs() { return dialogs_; }

    /// The target that a press at `point` would have, on either stage.
    Clip* targetAt(Point point) { return stageAt(point).pointer().targetAt(point); }
    bool wantsHandCursor() const { return pointed_->pointer().wantsHandCursor(); }
    bool isPressed() const { return pressed_; }

    /// From a press to its release the pointer stays with the stage that was pressed.
    void move(Point point);
    void press(Point point);
    void release(Point point);
    void leave();

    /// Whether the picture may have changed since the last call.
    bool takeInvalid();
    DrawList drawing();

private:
    Stage& stageAt(Point point);
    Pointer& pointerFor(Point point);

    Stage game_, dialogs_;
    Stage* pointed_ = &game_;
    bool pressed_ = false;
};

}  // namespace brindlemark
