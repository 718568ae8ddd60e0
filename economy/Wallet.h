// The player's coins and keys.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class LevelSelection;
class TitleScreen;
struct SavedState;

class Wallet : public Owner {
public:
    struct Neighbours {
        SavedState& saved;
        TitleScreen& titleScreen;
        LevelSelection& levelSelection;
    };
    explicit Wallet(const Neighbours& neighbours) : use_(neighbours) {}

    /// The coins, as the counters show them.
    int coins() const;
    /// Redraws every counter on show, and saves the balances.
    void updateCoins();
    /// Adds to the coins spent in the current level. The file gets it with its next write.
    void CalculateCoinsSpent(int coins);

private:
    Neighbours use_;
};

}  // namespace brindlemark
