/*
 * Turns a watched advert into its reward by testing in a fixed order which panel is open; the
 * first match decides, and later ones are not looked at. A level's own request leaves a flag in
 * adsFun, which doWatchVideoAction reads as its last resort. Adverts for a daily ladder go past
 * all this to the daily reward's count.
 */
#include "economy/AdvertGrants.h"

#include "economy/DailyReward.h"
#include "economy/EarnPanel.h"
#include "economy/PaidHelp.h"
#include "economy/RewardPopups.h"
#include "economy/Wallet.h"
#include "economy/help/HelpStateMachine.h"
#include "services/RewardedAdverts.h"
#include "shell/LockedLevelPanel.h"
#include "shell/ShellTimeline.h"

namespace brindlemark {

void AdvertGrants::doWatchVideoAction() {
    PaidHelp& help = use_.paidHelp;
    // Lowered on every call, whichever branch is taken, so that a request from adsFun cannot pay
    // for a later advert as well.
    const bool levelAsked = std::exchange(levelAsked_, false);
    if (use_.earnPanel.isOpen()) {
        help.videoseen = true;
        use_.rewardPopups.rewardPopVis(use_.earnPanel.page());
    } else if (use_.timeline["cantUse_Panel"].visible()) {
        use_.wallet.earn(Currency::Keys, advertReward(Currency::Keys));
        use_.lockedLevelPanel.openfunn();
    } else if (help.isOpen(HelpKind::Hint) || help.isOpen(HelpKind::SpecialHint) ||
               help.isOpen(HelpKind::PuzzleSkip)) {
        help.videoseen = true;
        use_.wallet.earn(Currency::Coins, WATCH_VIDEO_COINS);
        use_.helpStates.checkYouHaveEnoughCoins();
    } else if (help.isOpen(HelpKind::Walkthrough) || help.isOpen(HelpKind::SolutionVideo) || levelAsked) {
        use_.wallet.earn(Currency::Coins, WATCH_VIDEO_COINS);
    }
}

void AdvertGrants::countLadderAdvert() {
    use_.dailyReward.countAdvert();
}

void AdvertGrants::adsFun() {
    levelAsked_ = true;
    use_.rewardedAdverts.displayIncentivizedAd();
}

}  // namespace brindlemark
