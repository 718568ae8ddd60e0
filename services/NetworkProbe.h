// Runs an action as soon as the network answers, or drops it when the network takes too long.
#pragma once

#include <string>

#include "platform/ReachabilityMonitor.h"

namespace brindlemark {

struct Platform;

class NetworkProbe {
public:
    NetworkProbe(Platform& platform, std::string url, Action onReachable);

    /// A request made during a wait joins it: one action, and the first request's deadline.
    void request();
    void cancel();

private:
    EventLoop& loop_;
    Action onReachable_;
    ReachabilityMonitor monitor_;
    Owner deadline_;
};

}  // namespace brindlemark
