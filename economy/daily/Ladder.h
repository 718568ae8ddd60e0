// One row of the daily panel: five tiles that are claimed from left to right.
#pragma once

#include <functional>

#include "platform/time/Owner.h"

namespace brindlemark {

class AnalyticsEvents;
class Clip;
class Sounds;
class Wallet;
struct LadderTerms;
struct Platform;
struct SavedState;

class Ladder : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        SavedState& saved;
        Sounds& sounds;
        Wallet& wallet;
        AnalyticsEvents& analytics;
        Clip& panel;
    };
    /// Draws what its slot of chance pays in this run. `landed` hears the end of each reward's flight.
    Ladder(const Neighbours& neighbours, const LadderTerms& terms, std::function<void()> landed);

    Clip& tile(int slot) const;
    /// Offers the free slot, whether or not it was claimed on an earlier day, and makes the others wait.
    void startDay();
    /// The slot's tile can be tapped.
    bool offers(int slot) const;
    bool freeSlotIsClaimed() const;

    /// Pays the free slot, or selects another. Says whether the tap calls for an advert.
    bool tap(int slot);
    /// Counts a watched advert, and pays the selected slot once it has all that it needs.
    void NewWatchVideoAction();

private:
    int amountOf(int slot) const;
    bool isClaimed(int slot) const;
    void grant(int slot);
    /// Redraws the tiles from the saved flags, up to the first that is unclaimed.
    void btn_Changed();

    Neighbours use_;
    const LadderTerms& terms_;
    std::function<void()> landed_;
    int chanceUnits_;
    /// The advert slot that was tapped last; 0 before any.
    int Adstr_ = 0;
};

}  // namespace brindlemark
