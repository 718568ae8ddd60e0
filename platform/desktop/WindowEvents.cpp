/*
 * Takes SDL's queued events one by one and passes them on: the pointer to the stage stack in stage
 * coordinates, the back key and changes of activity to the device. handleWaiting() clears
 * outcome_, the handlers mark in it what the caller has to know, and a mark of urgent ends the
 * batch. inject() pushes into the same SDL queue, so its events go through the same handlers.
 */
#include "platform/desktop/WindowEvents.h"

#include <SDL.h>

#include "platform/desktop/DeviceEvents.h"
#include "platform/desktop/GameWindow.h"
#include "platform/desktop/StageStack.h"

namespace brindlemark {
namespace {

// Moves outside the stage are clamped, not dropped: x = -5 becomes 0. Presses and releases do not
// pass through here, so that release() can still tell a point outside the stage.
Point keptOnStage(Point point) {
    return {std::clamp(point.x, 0.0f, kStageRect.w - 1), std::clamp(point.y, 0.0f, kStageRect.h - 1)};
}

}  // namespace

WindowEvents::Outcome WindowEvents::handleWaiting() {
    outcome_ = {};
    // SDL_PeepEvents does not pump by itself; without this call the queue would gain nothing new
    // from the system.
    SDL_PumpEvents();
    SDL_Event event;
    // What follows an urgent event stays in SDL's queue for the next call, so a press and its
    // release that wait together come out in two batches.
    while (!outcome_.urgent && SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
        handle(event);
    return outcome_;
}

void WindowEvents::inject(PointerAction action, Point onStage) {
    // Undoes the mapping that stagePoint() will apply when the event comes back. The casts drop
    // fractions, so the returning point can differ slightly from `onStage`.
    const Point point = window_.toStage().inverse().value_or(Matrix{}).apply(onStage);
    const auto x = static_cast<Sint32>(point.x), y = static_cast<Sint32>(point.y);
    SDL_Event event{};
    if (action == PointerAction::Move) {
        event.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y};
    } else {
        const Uint32 type = action == PointerAction::Press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
    }
    SDL_PushEvent(&event);
}

void WindowEvents::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            outcome_.moved = true;
            return stages_.move(keptOnStage(stagePoint(event.motion.x, event.motion.y)));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return;
            outcome_.urgent = true;
            const Point point = stagePoint(event.button.x, event.button.y);
            return event.type == SDL_MOUSEBUTTONDOWN ? stages_.press(point) : release(point);
        }
        case SDL_KEYDOWN:
            if (event.key.repeat ||
                (event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK))
                return;
            outcome_.urgent = true;
            return device_.raise(DeviceEvent::BackKey);
        case SDL_WINDOWEVENT:
            return handle(event.window);
        case SDL_QUIT:  // the window was closed, or SIGTERM or SIGINT came
            outcome_.urgent = true;
            device_.raise(DeviceEvent::Deactivate);
            return device_.exit();
    }
}

void WindowEvents::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            outcome_.exposed = true;
            return;
        case SDL_WINDOWEVENT_MINIMIZED:
            return setMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return setMinimised(false);
        case SDL_WINDOWEVENT_LEAVE:
            // A held button keeps the pointer ours until it is let go.
            if (!stages_.isPressed()) stages_.leave();
            return;
    }
}

// Letting go outside the stage counts as leaving it, not as a release at its edge.
void WindowEvents::release(Point point) {
    kStageRect.contains(point) ? stages_.release(point) : stages_.leave();
}

void WindowEvents::setMinimised(bool minimised) {
    // Restored, maximized and shown may follow one another. Only a real change gets past here, so
    // Deactivate and Activate alternate.
    if (std::exchange(minimised_, minimised) == minimised) return;
    outcome_.urgent = outcome_.exposed = true;
    if (minimised) stages_.leave();
    device_.raise(minimised ? DeviceEvent::Deactivate : DeviceEvent::Activate);
}

Point WindowEvents::stagePoint(int x, int y) const {
    return window_.toStage().apply(Point{static_cast<float>(x), static_cast<float>(y)});
}

}  // namespace brindlemark
