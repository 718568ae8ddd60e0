#include "economy/Wallet.h"

#include <algorithm>
#include <limits>

#include "economy/DailyReward.h"
#include "economy/EarnPanel.h"
#include "economy/PaidHelp.h"
#include "engine/contract/LevelContainer.h"
#include "levelroad/HostedLevel.h"
#include "levelroad/LevelSelection.h"
#include "shell/TitleScreen.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

int asBalance(double amount) {
    return static_cast<int>(std::clamp<double>(amount, 0, std::numeric_limits<int>::max()));
}

int Wallet::coins() const {
    return asBalance(use_.saved.TotalHintCount);
}

int Wallet::keys() const {
    return asBalance(use_.saved.NewTotalKeyCount);
}

void Wallet::earn(Currency currency, int amount) {
    add(currency, amount);
    updateCoins();
}

void Wallet::deposit(Currency currency, int amount) {
    add(currency, amount);
    save();
}

// Only the unlimited help of earlier versions is granted with too few coins, or with a debt. A charge never
// leaves a debt behind, and a level clears one that a record brought as its play starts (`clearDebt`).
void Wallet::spend(int price) {
    use_.saved.TotalHintCount.set(std::max(use_.saved.TotalHintCount - price, 0.0));
    updateCoins();
}

void Wallet::clearDebt() {
    if (use_.saved.TotalHintCount < 0) use_.saved.TotalHintCount.set(0);
}

// A debt that a record brought stays a debt, shown as none, and what is earned pays it off first. The keys
// only stop at the ends of their integer, which they would otherwise pass into the other sign.
void Wallet::add(Currency currency, double amount) {
    SavedState& saved = use_.saved;
    if (currency == Currency::Coins) {
        saved.TotalHintCount.set(saved.TotalHintCount + amount);
    } else {
        constexpr auto kLeast = static_cast<double>(std::numeric_limits<int>::min());
        constexpr auto kMost = static_cast<double>(std::numeric_limits<int>::max());
        saved.NewTotalKeyCount.set(
            static_cast<int>(std::clamp(saved.NewTotalKeyCount + amount, kLeast, kMost)));
    }
}

void Wallet::updateCoins() {
    save();
    use_.levelSelection.updateCoins1();
    use_.earnPanel.showBalances();
    use_.dailyReward.showBalances();
    use_.paidHelp.showCoins();
    showInLevel();
    use_.titleScreen.showCoins();
}

void Wallet::showInLevel() const {
    LevelContainer* level = use_.hostedLevel.gamecontainer();
    if (!level) return;
    if (level->inPlay()) {
        level->SupFun();
        level->updateCoins();
    } else if (level->isAt(levelState::kCong) && level->mcGameCong()) {
        if (Clip* counter = level->mcGameCong()->find("starText")) counter->setText(coins());
    }
}

void Wallet::save() {
    SavedState& saved = use_.saved;
    saved.TotalHintCount.put();
    saved.TotalEnergyCount.put();
    saved.NewTotalKeyCount.put();
    saved.MainStorage();
}

void Wallet::CalculateCoinsSpent(int coins) {
    SavedState& saved = use_.saved;
    const double before = saved.SpentCount.at(saved.ssst);
    saved.SpentCount.setAt(saved.ssst, asBalance(before + coins));
}

}  // namespace brindlemark
