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

void Wallet::spend(int price) {
    add(Currency::Coins, -price);
    updateCoins();
}

void Wallet::add(Currency currency, double amount) {
    if (currency == Currency::Coins) {
        use_.saved.TotalHintCount.set(asBalance(coins() + amount));
    } else {
        use_.saved.NewTotalKeyCount.set(asBalance(keys() + amount));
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
