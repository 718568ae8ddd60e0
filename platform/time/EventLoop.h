// The one thread's clock and timers, and the frame around every event: errors are absorbed, and what a
// handler throws away lives until the event is over. A back end moves the clock; it never moves by itself.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/time/Owner.h"

namespace brindlemark {

using namespace std::chrono_literals;

/// A span of time, or the time since the loop was made.
using Time = std::chrono::microseconds;
using Action = std::function<void()>;

/// Names a timer. The zero value names none, and may be cancelled.
enum class TimerId : std::uint64_t {};

class EventLoop {
public:
    using ErrorHandler = std::function<void(const std::string& message)>;

    explicit EventLoop(ErrorHandler onError) : onError_(std::move(onError)) {}

    /// Runs `action` once, `delay` from now. Timers due at the same moment run in the order they were set.
    TimerId after(const Owner& owner, Time delay, Action action);
    /// Runs `action` every `period`, the first time one period from now.
    TimerId every(const Owner& owner, Time period, Action action);
    /// Runs `action` as an event of its own, as soon as the present one is over.
    TimerId post(const Owner& owner, Action action) { return after(owner, Time::zero(), std::move(action)); }
    void cancel(TimerId timer);

    Time now() const { return now_; }

    /// Keeps `object` alive until the present event is over.
    void keepUntilIdle(std::shared_ptr<const void> object) { retired_.push_back(std::move(object)); }

    /// Runs `action` as an event. An error that it throws goes to the error handler and no further.
    void dispatch(const Action& action);
    /// Moves the clock forward to `time`, running each timer at the moment it is due.
    void advanceTo(Time time);
    /// When the next timer is due, if one is set.
    std::optional<Time> nextDue();

private:
    struct Timer {
        Lease lease;
        Time period;
        Action action;
    };
    using Slot = std::pair<Time, TimerId>;

    TimerId add(Time delay, Timer timer);
    void runFirstTimer();

    ErrorHandler onError_;
    Time now_{};
    std::uint64_t lastId_ = 0;
    int depth_ = 0;
    std::map<Slot, Timer> timers_;
    std::vector<std::shared_ptr<const void>> retired_;
};

}  // namespace brindlemark
