/*
 * Pairs each handler with a lease on its owner and passes it to the loop only while that lease is
 * valid.
 */
#include "platform/desktop/DeviceEvents.h"

namespace brindlemark {

void DeviceEvents::listen(DeviceEvent event, const Owner& owner, std::function<void()> handler) {
    // Entries of ended owners are dropped only here; raise merely skips them.
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.lease.valid(); });
    listeners_.push_back({event, owner.lease(), std::move(handler)});
}

void DeviceEvents::takeBackKey(const Owner& owner, Action handler) {
    backKeyTaker_ = {DeviceEvent::BackKey, owner.lease(), std::move(handler)};
}

void DeviceEvents::raise(DeviceEvent event) {
    if (event == DeviceEvent::BackKey && backKeyTaker_.lease.valid()) {
        // A copy, so the handler may itself call takeBackKey without replacing the function being
        // run.
        return loop_.dispatch(Action(backKeyTaker_.handler));
    }
    // A copy, because a handler may add listeners.
    for (const Listener& listener : std::vector(listeners_)) {
        if (listener.event == event && listener.lease.valid()) loop_.dispatch(listener.handler);
    }
}

}  // namespace brindlemark
