// Tells whether the network can be used, by asking for a web address that is always up.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/time/EventLoop.h"

namespace brindlemark {

class Http;

class ReachabilityMonitor {
public:
    using StatusHandler = std::function<void(bool reachable)>;

    /// `onStatus` hears the result of the first probe after each start, and then every change.
    ReachabilityMonitor(EventLoop& loop, Http& http, std::string url, StatusHandler onStatus);

    /// Probes now, and from time to time until it is stopped. Does nothing while it is running.
    void start();
    /// Drops any probe under way. The handler may call it.
    void stop();
    bool running() const { return running_; }

private:
    void probe();
    void report(bool reachable);

    EventLoop& loop_;
    Http& http_;
    std::string url_;
    StatusHandler onStatus_;
    Owner probe_;
    bool running_ = false;
    std::optional<bool> reported_;
};

}  // namespace brindlemark
