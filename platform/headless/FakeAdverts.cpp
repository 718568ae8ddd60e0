/*
 * Plays an advert out as timed events on the loop, following the chosen ending, and records what
 * was asked for.
 */
#include "platform/headless/FakeAdverts.h"

namespace brindlemark {

AdvertUnit* FakeAdverts::createUnit(AdvertFormat format, const std::string& unitId, const Owner& owner,
                                    Listener listener) {
    unitIds.push_back(unitId);
    return LocalAdverts::createUnit(format, unitId, owner, std::move(listener));
}

void FakeAdverts::present(Listener report) {
    const auto send = [&](AdvertEvent event, Time delay) {
        loop().after(*this, delay, [this, report, event] {
            // Updated before the report, so the listener already sees the new state.
            showing = event == AdvertEvent::Shown;
            report(event);
        });
    };
    if (ending == Ending::FailsToShow) return send(AdvertEvent::ShowFailed, 0s);
    ++timesShown;
    send(AdvertEvent::Shown, 0s);
    // With a length of 1s, reward and dismissal both fall due after 1s, the reward being queued
    // first.
    if (ending == Ending::Watched) send(AdvertEvent::RewardEarned, length);
    send(AdvertEvent::Dismissed, length);
}

}  // namespace brindlemark
