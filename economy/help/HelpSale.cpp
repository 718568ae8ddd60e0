#include "economy/help/HelpSale.h"

#include "economy/PaidHelp.h"
#include "economy/Wallet.h"
#include "engine/contract/LevelContainer.h"
#include "levelroad/HostedLevel.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/display/Stage.h"
#include "services/AnalyticsEvents.h"
#include "shell/LinkOpener.h"
#include "shell/Settings.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

/// The `ComeId` of a special hint. One with any other origin is neither charged nor answered.
constexpr int kSpecialHintOrigin = 20;
constexpr Time kInputReturnsAfter = 200ms;

constexpr int kFirstLevelWithCostText = 4;
constexpr Tween kCostTextDrop{.y = 130, .alpha = 0.5F, .time = 1s};

}  // namespace

void HelpSale::sell(const HelpRequest& request, int price) {
    if (request.kind == HelpKind::SpecialHint && request.origin != kSpecialHintOrigin) return;
    if (request.kind == HelpKind::PuzzleSkip) use_.analytics.logSpendPuzzleCoinsEvent(use_.saved.ssst);
    if (request.isBought(use_.saved)) {
        deliver(request);
        return;
    }
    if (termsOf(request.kind).isVideo) {
        // A video is paid for once it has opened: a device on which nothing opens it takes no coins.
        if (!deliver(request)) return;
        pay(request, price);
    } else {
        pay(request, price);
        deliver(request);
    }
    afterPaying(request, price);
}

// The coins and what they bought go into the same write of the file.
void HelpSale::pay(const HelpRequest& request, int price) {
    const HelpTerms& terms = termsOf(request.kind);
    if (!(terms.isVideo && inTutorial())) request.markBought(use_.saved);
    if (request.kind == HelpKind::LevelSkip) use_.saved.levelComplete.set(true);
    if (terms.showsCostText) TweencoinDecrese(price);
    use_.wallet.spend(price);
}

bool HelpSale::deliver(const HelpRequest& request) {
    if (termsOf(request.kind).isVideo) return use_.linkOpener.open(linkOf(request));
    LevelContainer* level = use_.hostedLevel.gamecontainer();
    if (level && request.kind == HelpKind::PuzzleSkip) level->setPausevar(false);
    request.callback(true);
    // Showing a hint may have taken the button's handler off.
    if (level && request.kind == HelpKind::Hint) level->armHintButton();
    return true;
}

void HelpSale::afterPaying(const HelpRequest& request, int price) {
    const HelpTerms& terms = termsOf(request.kind);
    // A beginner's free help fills the chest as if it had been paid for.
    if (terms.countsAsSpent && !request.isPlainHint())
        use_.wallet.CalculateCoinsSpent(price > 0 ? price : terms.price);

    LevelContainer* level = use_.hostedLevel.gamecontainer();
    if (level && request.kind == HelpKind::Hint)
        use_.platform.loop.after(level->lifetime(), kInputReturnsAfter, [level] { level->enabletrue(); });
}

std::string HelpSale::linkOf(const HelpRequest& request) const {
    const Settings& settings = use_.settings;
    if (request.kind == HelpKind::Walkthrough) return linkAt(settings.arrWalkthroughUrl, request.number);
    const auto level = static_cast<std::size_t>(use_.saved.ssst);
    return level < settings.arrskipvideoUrl.size() ? linkAt(settings.arrskipvideoUrl[level], request.number)
                                                   : "";
}

bool HelpSale::inTutorial() const {
    const LevelContainer* level = use_.hostedLevel.gamecontainer();
    return use_.saved.ssst == 1 && level && level->tutostart1();
}

void HelpSale::TweencoinDecrese(int price) {
    const LevelContainer* level = use_.hostedLevel.gamecontainer();
    if (!level) return;
    use_.paidHelp.hideInLevelPanels();
    if (!level->mcGamePlayUI() || use_.saved.ssst < kFirstLevelWithCostText) return;

    Clip& text = (*level->mcGamePlayUI())["num_text"];
    text["txt"].setText(price);
    text.setY(0);
    text.setAlpha(1);
    text.show();
    // The HUD is kept from level to level, so the drop runs to its end even when the level is left.
    use_.platform.stage.tweens().to(*this, text, kCostTextDrop, [this, kept = text.shared()] {
        use_.paidHelp.hideInLevelPanels();
        kept->setY(0);
    });
}

}  // namespace brindlemark
