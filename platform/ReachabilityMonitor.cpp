/*
 * Probes an address round after round: `probe` starts a request and a deadline, and whichever ends
 * first calls `report`, which schedules the next probe. Requests and timers all belong to
 * `probe_`, so releasing it ends the round.
 */
#include "platform/ReachabilityMonitor.h"

#include "platform/Http.h"

namespace brindlemark {
namespace {

constexpr Time kPatience = 10s;
constexpr Time kPauseWhileReachable = 60s;
constexpr Time kPauseWhileUnreachable = 10s;

}  // namespace

ReachabilityMonitor::ReachabilityMonitor(EventLoop& loop, Http& http, std::string url, StatusHandler onStatus)
    : loop_(loop), http_(http), url_(std::move(url)), onStatus_(std::move(onStatus)) {}

void ReachabilityMonitor::start() {
    if (std::exchange(running_, true)) return;
    reported_.reset();
    probe();
}

void ReachabilityMonitor::stop() {
    running_ = false;
    probe_.release();
}

void ReachabilityMonitor::probe() {
    loop_.after(probe_, kPatience, [this] { report(false); });
    http_.send(probe_, {.url = url_,
                        .onComplete = [this](const Bytes&) { report(true); },
                        // A page that is only too long to fetch still shows that the server is there.
                        .onFailure = [this](int status) { report(status / 100 == 2); }});
}

void ReachabilityMonitor::report(bool reachable) {
    // Drops the loser of the race, so that one probe cannot report twice.
    probe_.release();
    loop_.after(probe_, reachable ? kPauseWhileReachable : kPauseWhileUnreachable, [this] { probe(); });
    // An empty `reported_` differs from both results, so the first one gets through. The handler
    // runs last, so that its `stop` also cancels the pause.
    if (std::exchange(reported_, reachable) != reachable) onStatus_(reachable);
}

}  // namespace brindlemark
