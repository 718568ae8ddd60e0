/*
 * Keeps timers in a map sorted by due time and then by id, and runs them from the front as
 * `advanceTo` moves the clock. Timer actions pass through `dispatch`, which frees retired objects
 * once the outermost event ends. A timer whose owner has ended is dropped when it reaches the
 * front.
 */
#include "platform/time/EventLoop.h"

#include <algorithm>
#include <exception>

namespace brindlemark {

TimerId EventLoop::after(const Owner& owner, Time delay, Action action) {
    return add(std::max(delay, Time::zero()), {owner.lease(), Time::zero(), std::move(action)});
}

TimerId EventLoop::every(const Owner& owner, Time period, Action action) {
    // A period of zero marks a timer that runs once, and a repeat that never moved on would keep
    // `advanceTo` looping, hence the floor of 1 ms.
    period = std::max<Time>(period, 1ms);
    return add(period, {owner.lease(), period, std::move(action)});
}

TimerId EventLoop::add(Time delay, Timer timer) {
    const TimerId id{++lastId_};
    timers_.emplace(Slot{now_ + delay, id}, std::move(timer));
    return id;
}

void EventLoop::cancel(TimerId timer) {
    std::erase_if(timers_, [timer](const auto& entry) { return entry.first.second == timer; });
}

void EventLoop::dispatch(const Action& action) {
    ++depth_;
    try {
        action();
    } catch (const std::exception& error) {
        onError_(error.what());
    }
    // A nested event leaves the retired objects alone, as the outer handler may still be using
    // them.
    if (--depth_ > 0) return;
    // Letting one object go may retire others.
    while (!retired_.empty()) std::exchange(retired_, {}).clear();
}

void EventLoop::advanceTo(Time time) {
    for (auto due = nextDue(); due && *due <= time; due = nextDue()) {
        now_ = std::max(now_, *due);
        runFirstTimer();
    }
    now_ = std::max(now_, time);
}

std::optional<Time> EventLoop::nextDue() {
    while (!timers_.empty() && !timers_.begin()->second.lease.valid()) timers_.erase(timers_.begin());
    if (timers_.empty()) return std::nullopt;
    return timers_.begin()->first.first;
}

void EventLoop::runFirstTimer() {
    // The extracted node keeps the action alive while it runs, even if it cancels its own timer. A
    // repeat keeps its id, so the `TimerId` first given out still cancels it.
    const auto entry = timers_.extract(timers_.begin());
    const Timer& timer = entry.mapped();
    // Set again before it runs, so that the action can cancel it.
    if (timer.period > Time::zero()) timers_.emplace(Slot{now_ + timer.period, entry.key().second}, timer);
    dispatch(timer.action);
}

}  // namespace brindlemark
