/*
 * Starts a reachability monitor and a three-second deadline together, and whichever succeeds or
 * expires first ends both.
 */
#include "services/NetworkProbe.h"

#include "platform/Platform.h"

namespace brindlemark {

namespace {

constexpr Time kLongestWait = 3000ms;

}  // namespace

NetworkProbe::NetworkProbe(Platform& platform, std::string url, Action onReachable)
    : loop_(platform.loop),
      onReachable_(std::move(onReachable)),
      monitor_(platform.loop, platform.http, std::move(url), [this](bool reachable) {
          // A negative result does not end the wait.
          if (!reachable) return;
          // The wait ends before the action runs, so the old deadline cannot cut off a request
          // that the action makes.
          cancel();
          onReachable_();
      }) {}

void NetworkProbe::request() {
    if (monitor_.running()) return;
    monitor_.start();
    loop_.after(deadline_, kLongestWait, [this] { cancel(); });
}

void NetworkProbe::cancel() {
    monitor_.stop();
    deadline_.release();
}

}  // namespace brindlemark
