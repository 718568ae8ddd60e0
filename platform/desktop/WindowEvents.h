// Turns what happens to the window into the pointer's and the device's events.
// SDL reports the first finger on a touch screen as the mouse, so there is one pointer.
#pragma once

#include "platform/display/Geometry.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace brindlemark {

class DeviceEvents;
class GameWindow;
class StageStack;

enum class PointerAction { Move, Press, Release };

class WindowEvents {
public:
    /// What a batch of events means for drawing.
    struct Outcome {
        bool moved = false;
        bool urgent = false;   ///< a press, a release or a key, whose effect must not wait
        bool exposed = false;  ///< the window has lost its picture
    };

    WindowEvents(GameWindow& window, StageStack& stages, DeviceEvents& device)
        : window_(window), stages_(stages), device_(device) {}

    /// Handles the waiting events, up to the first press, release or key, so that its effect is seen.
    Outcome handleWaiting();
    bool minimised() const { return minimised_; }

    /// Queues an event just as the mouse would.
    void inject(PointerAction action, Point onStage);

private:
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void release(Point point);
    void setMinimised(bool minimised);
    Point stagePoint(int x, int y) const;

    GameWindow& window_;
    StageStack& stages_;
    DeviceEvents& device_;
    Outcome outcome_;
    bool minimised_ = false;
};

}  // namespace brindlemark
