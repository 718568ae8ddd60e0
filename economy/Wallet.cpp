#include "economy/Wallet.h"

#include <algorithm>
#include <limits>

#include "levelroad/LevelSelection.h"
#include "shell/TitleScreen.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

int Wallet::coins() const {
    return static_cast<int>(
        std::clamp<double>(use_.saved.TotalHintCount, 0, std::numeric_limits<int>::max()));
}

void Wallet::updateCoins() {
    use_.levelSelection.updateCoins1();
    use_.titleScreen.showCoins();

    SavedState& saved = use_.saved;
    saved.TotalHintCount.put();
    saved.TotalEnergyCount.put();
    saved.NewTotalKeyCount.put();
    saved.MainStorage();
}

void Wallet::CalculateCoinsSpent(int coins) {
    SavedState& saved = use_.saved;
    saved.SpentCount.setAt(saved.ssst, saved.SpentCount.at(saved.ssst) + coins);
}

}  // namespace brindlemark
