#include "economy/EarnPanel.h"

namespace brindlemark {

void EarnPanel::calEarnPage() {}

void EarnPanel::earnCoins(int) {}

void EarnPanel::earnfun1() {}

void EarnPanel::earnfun2() {}

void EarnPanel::coinPanel() {}

void EarnPanel::keyPanel() {}

void EarnPanel::hide() {}

}  // namespace brindlemark
