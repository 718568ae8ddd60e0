/*
 * Turns a fresh coin balance into the next step for the paid help that was waiting. An open help
 * panel names the waiting kind; without one, the road in LevelID does. Too few coins leave that
 * state alone, so a later check can still act on it. With enough, the panels close and either the
 * level resumes or PaidHelp is given the request again.
 */
#include "economy/help/HelpStateMachine.h"

#include "economy/EarnPanel.h"
#include "economy/PaidHelp.h"
#include "economy/Wallet.h"
#include "levelroad/HostedLevel.h"

namespace brindlemark {

namespace {

/// After an advert the puzzle skip is asked again from this balance on, though it still costs its full price.
constexpr int kCoinsToRetryPuzzleSkip = 10;

}  // namespace

void HelpStateMachine::checkYouHaveEnoughCoins() {
    use_.wallet.updateCoins();
    // A road left over from a level must not sell its help on another screen.
    if (!use_.hostedLevel.gamecontainer()) return;

    const int coins = use_.wallet.coins();
    switch (selectedState()) {
        case HelpState::None:
            return use_.paidHelp.resumeLevel();
        case HelpState::HintOpen:
            // Too few coins leave the panel open and LevelID as it was.
            if (coins < use_.paidHelp.priceOf(HelpKind::Hint)) return;
            LevelID = HelpState::None;
            return backToLevel();
        case HelpState::SpecialHintOpen:
            if (coins >= REQUIRED_NEWHINT_PUZZLE_COINS1) backToLevel();
            return;
        case HelpState::PuzzleSkipOpen:
            return askAgain(HelpKind::PuzzleSkip, kCoinsToRetryPuzzleSkip);
        case HelpState::LevelSkipOpen:
            return askAgain(HelpKind::LevelSkip, REQUIRED_SKIP_LEVEL_COINS);
        case HelpState::WalkthroughRoad:
            return askAgain(HelpKind::Walkthrough, REQUIRED_WALKTHROUGH_COINS);
        case HelpState::SolutionVideoRoad:
            return askAgain(HelpKind::SolutionVideo, REQUIRED_VIDEO_PUZZLE_COINS);
        // These roads change nothing here, whatever the balance, and LevelID keeps its value.
        case HelpState::HintRoad:
        case HelpState::SpecialHintRoad:
        case HelpState::PuzzleSkipRoad:
        case HelpState::LevelSkipRoad:
            return;
    }
}

HelpState HelpStateMachine::selectedState() const {
    const PaidHelp& help = use_.paidHelp;
    // The order matters when several panels are open: the skips win over the hints.
    if (help.isOpen(HelpKind::LevelSkip)) return HelpState::LevelSkipOpen;
    if (help.isOpen(HelpKind::PuzzleSkip)) return HelpState::PuzzleSkipOpen;
    if (help.isOpen(HelpKind::SpecialHint)) return HelpState::SpecialHintOpen;
    if (help.isOpen(HelpKind::Hint)) return HelpState::HintOpen;
    return LevelID;
}

void HelpStateMachine::askAgain(HelpKind kind, int coinsNeeded) {
    if (use_.wallet.coins() < coinsNeeded) return;
    // The road is cleared once it is acted on, so a later check does not repeat the offer. On
    // WalkthroughRoad, 24 coins return above and keep the road; 25 get here.
    LevelID = HelpState::None;
    use_.paidHelp.hidePanels();
    use_.earnPanel.showCoinsPanel(false);
    use_.paidHelp.offer(kind);
}

void HelpStateMachine::backToLevel() {
    use_.paidHelp.hidePanels();
    use_.paidHelp.resumeLevel();
    use_.earnPanel.showCoinsPanel(false);
}

}  // namespace brindlemark
