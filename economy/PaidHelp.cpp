#include "economy/PaidHelp.h"

namespace brindlemark {

void PaidHelp::buildPanels() {}

void PaidHelp::hidePanels() {}

bool PaidHelp::isBought(BoughtHelp, int) const {
    return false;
}

bool PaidHelp::helpIsFree() const {
    return false;
}

void PaidHelp::deductHintPuzzleCoins(HelpCallback, int, int, int) {}

void PaidHelp::deductnewHintPuzzleCoins(HelpCallback, int, int) {}

void PaidHelp::deductSkipPuzzleCoins(HelpCallback, int, int) {}

void PaidHelp::reduceSkip(HelpCallback, int, int) {}

void PaidHelp::deductSkiplevelkeys(HelpCallback) {}

void PaidHelp::walkthroughFun(int) {}

void PaidHelp::PuzzleVideoFun(int) {}

}  // namespace brindlemark
