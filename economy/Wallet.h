// The player's coins and keys, and the counters that show them.
#pragma once

#include "economy/Currency.h"

namespace brindlemark {

class DailyReward;
class EarnPanel;
class HostedLevel;
class LevelSelection;
class PaidHelp;
class TitleScreen;
struct SavedState;

/// A stored amount as a balance: never below zero, whatever a record held.
int asBalance(double amount);

class Wallet {
public:
    struct Neighbours {
        SavedState& saved;
        TitleScreen& titleScreen;
        LevelSelection& levelSelection;
        HostedLevel& hostedLevel;
        EarnPanel& earnPanel;
        PaidHelp& paidHelp;
        DailyReward& dailyReward;
    };
    explicit Wallet(const Neighbours& neighbours) : use_(neighbours) {}

    /// The balances, as the counters show them: never below zero, whatever a record held.
    int coins() const;
    int keys() const;

    /// Adds to a balance, redraws the counters and saves.
    void earn(Currency currency, int amount);
    /// Adds to a balance and saves, and leaves the counters for a later `updateCoins`.
    void deposit(Currency currency, int amount);
    /// Takes that many coins, or all that there are, then redraws the counters and saves.
    void spend(int price);
    /// Coins below zero become none, in memory: the main record gets that with the next save.
    void clearDebt();

    /// Redraws every counter on show, and saves the balances.
    void updateCoins();
    /// Adds to the coins spent in the current level. The file gets it with its next write.
    void CalculateCoinsSpent(int coins);

private:
    void add(Currency currency, double amount);
    void showInLevel() const;
    void save();

    Neighbours use_;
};

}  // namespace brindlemark
