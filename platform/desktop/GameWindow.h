// The window that the stage is stretched over. It is painted by the graphics card where there is a real one,
// and otherwise in memory, without so much as loading a driver.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/paint/Painter.h"
#include "platform/time/EventLoop.h"

struct SDL_Cursor;
struct SDL_Window;

namespace brindlemark {

class GpuTarget;

class GameWindow {
public:
    explicit GameWindow(const std::string& title);
    ~GameWindow();

    /// Why the window could not be opened; empty when it was. Nothing else may be called after a failure.
    const std::string& failure() const { return failure_; }

    /// Returns the number of pixels painted: none, when the list looks like the last.
    std::size_t show(DrawList list);
    Painter& painter() { return painter_; }

    void setIcon(std::shared_ptr<const Picture> picture);
    void setHandCursor(bool hand);

    /// From the window's coordinates, as the mouse reports them, to the stage's.
    Matrix toStage() const;
    /// The time between two pictures of its display.
    Time refreshPeriod() const;
    /// The socket that its events arrive on, where the window system has one to wait for.
    std::optional<int> eventSocket() const;
    SDL_Window* handle() const { return window_; }

private:
    bool open(const std::string& title);
    Damage showOnCard(DrawList list);
    Damage showFromMemory(DrawList list);

    std::string failure_;
    SDL_Window* window_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    bool handShown_ = false;
    std::unique_ptr<GpuTarget> card_;
    Bitmap backBuffer_;  ///< only for a display whose pixels are not laid out like ours
    Painter painter_;
};

}  // namespace brindlemark
