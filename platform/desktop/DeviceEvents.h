// The part of a Device that keeps the listeners of its events and calls them.
#pragma once

#include <vector>

#include "platform/Device.h"
#include "platform/time/EventLoop.h"

namespace brindlemark {

class DeviceEvents : public Device {
public:
    explicit DeviceEvents(EventLoop& loop) : loop_(loop) {}

    void listen(DeviceEvent event, const Owner& owner, std::function<void()> handler) final;
    /// Calls each of the event's handlers, as an event of its own.
    void raise(DeviceEvent event);
    /// For a dialog above the game: until `owner` ends, the back key goes to `handler` alone.
    void takeBackKey(const Owner& owner, Action handler);

private:
    struct Listener {
        DeviceEvent event;
        Lease lease;
        Action handler;
    };

    EventLoop& loop_;
    std::vector<Listener> listeners_;
    Listener backKeyTaker_{};
};

}  // namespace brindlemark
