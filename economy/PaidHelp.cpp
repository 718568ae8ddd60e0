/*
 * Takes a request for help from the asking to the sale. ask stores it under its kind, replacing
 * the one before, and offer picks the way on: free, too few coins, a question, or a charge at
 * once. The panel's buttons come back through pressed and work on the stored request, which keeps
 * the level's callback while the panel is open. buildPanels has to run before the first request,
 * since panels_.at throws for a kind that has no panel.
 */
#include "economy/PaidHelp.h"

#include "economy/EarnPanel.h"
#include "economy/Wallet.h"
#include "economy/help/HelpSale.h"
#include "economy/help/HelpStateMachine.h"
#include "engine/contract/LevelContainer.h"
#include "levelroad/HostedLevel.h"
#include "services/AnalyticsEvents.h"
#include "services/RewardedAdverts.h"
#include "shell/Sounds.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

constexpr int kRoomsWithSpecialHint = 3;
/// Stands for any origin but none.
constexpr int kSomeOrigin = 1;

HelpKind kindOf(BoughtHelp list) {
    switch (list) {
        case BoughtHelp::Hint:
            return HelpKind::Hint;
        case BoughtHelp::SpecialHint:
            return HelpKind::SpecialHint;
        case BoughtHelp::PuzzleSkip:
            return HelpKind::PuzzleSkip;
        default:
            return HelpKind::SolutionVideo;
    }
}

// Tries the labels main1, main2 and main3 in turn. A null level ends the loop before its first
// pass and gives nothing.
std::optional<int> roomOf(const LevelContainer* level) {
    for (int room = 1; level && room <= kRoomsWithSpecialHint; ++room) {
        if (level->isAt("main" + std::to_string(room))) return room;
    }
    return std::nullopt;
}

}  // namespace

// The panels

void PaidHelp::buildPanels() {
    const HelpPanel::Neighbours neighbours{use_.saved, use_.symbols, use_.timeline, use_.sounds};
    for (const HelpKind kind : kHelpKinds) {
        // try_emplace skips a kind that is already there, so a second call would keep the existing
        // panels.
        panels_.try_emplace(kind, neighbours, kind,
                            [this, kind](HelpPanel::Button button) { pressed(kind, button); });
    }
}

void PaidHelp::hidePanels() {
    for (auto& [kind, panel] : panels_) panel.hide();
}

void PaidHelp::hideInLevelPanels() {
    for (const HelpKind kind :
         {HelpKind::LevelSkip, HelpKind::SpecialHint, HelpKind::Hint, HelpKind::PuzzleSkip})
        panels_.at(kind).hide();
}

bool PaidHelp::isOpen(HelpKind kind) const {
    // Before buildPanels the map is empty, and this answers false where at alone would throw.
    return panels_.contains(kind) && panels_.at(kind).isOpen();
}

void PaidHelp::showCoins() {
    for (auto& [kind, panel] : panels_) panel.showCoins(use_.wallet.coins());
}

void PaidHelp::show(HelpKind kind, HelpPanel::Page page) {
    panels_.at(kind).show(page, priceOf(kind), use_.wallet.coins());
}

// The requests

bool PaidHelp::isBought(BoughtHelp kind, int key) const {
    return HelpRequest{.kind = kindOf(kind), .number = key, .origin = kSomeOrigin}.isBought(use_.saved);
}

bool PaidHelp::helpIsFree() const {
    return use_.saved.ssst <= 1 && use_.saved.Beginner_var && !use_.saved.Expert_var;
}

void PaidHelp::deductHintPuzzleCoins(HelpCallback callback, int /*level*/, int key, int kind) {
    ask({.kind = HelpKind::Hint, .number = key, .origin = kind, .callback = std::move(callback)});
}

void PaidHelp::deductnewHintPuzzleCoins(HelpCallback callback, int /*level*/, int kind) {
    // When the level is at none of the three rooms, the number of the last special hint is used
    // again. operator[] makes a default request if there has been none.
    const int room =
        roomOf(use_.hostedLevel.gamecontainer()).value_or(requests_[HelpKind::SpecialHint].number);
    ask({.kind = HelpKind::SpecialHint, .number = room, .origin = kind, .callback = std::move(callback)});
}

void PaidHelp::deductSkipPuzzleCoins(HelpCallback callback, int /*level*/, int puzzle) {
    ask({.kind = HelpKind::PuzzleSkip, .number = puzzle, .callback = std::move(callback)});
}

void PaidHelp::reduceSkip(HelpCallback callback, int /*level*/, int puzzle) {
    videoseen = false;
    use_.saved.MainStorage();
    // Goes straight to delivery: no price, no panel, and the request is not stored, so offer
    // cannot run it again.
    use_.sale.deliver({.kind = HelpKind::PuzzleSkip, .number = puzzle, .callback = std::move(callback)});
}

void PaidHelp::deductSkiplevelkeys(HelpCallback callback) {
    ask({.kind = HelpKind::LevelSkip, .callback = std::move(callback)});
}

void PaidHelp::walkthroughFun(int level) {
    ask({.kind = HelpKind::Walkthrough, .number = level});
}

void PaidHelp::PuzzleVideoFun(int puzzle) {
    ask({.kind = HelpKind::SolutionVideo, .number = puzzle});
}

void PaidHelp::ask(HelpRequest request) {
    // Read before the move, after which the request must not be relied on.
    const HelpKind kind = request.kind;
    requests_[kind] = std::move(request);
    offer(kind);
}

// The offer

void PaidHelp::offer(HelpKind kind) {
    const HelpTerms& terms = termsOf(kind);
    panels_.at(kind).hide();
    // A copy, since a new request of the same kind would overwrite the stored one while this is
    // still in use.
    if (offerFree(HelpRequest(requests_.at(kind)))) return;
    if (!canPay(kind)) return offerWithTooFewCoins(kind);
    // Comes after the balance test, so with too few coins the flag stays up for a later request.
    if (std::exchange(videoseen, false)) return;
    // dontAsk points to a saved flag, or is null. Both a null pointer and a flag that is off lead
    // to the question; only a flag that is on lets the charge go ahead unasked.
    if (!terms.dontAsk || !(use_.saved.*terms.dontAsk)) return show(kind, HelpPanel::kConfirm);

    charge(kind);
    if (!terms.unaskedTag.empty()) use_.analytics.logHintcoinUsedEvent(std::string(terms.unaskedTag));
}

// The order of the tests matters. A video without a link stops at the first, so it is neither
// charged nor offered as free. A price of 0 still goes through charge, and so through its check
// that a hint has something to show. A special hint already bought is delivered with no panel,
// while a video already bought waits for a press on the free page.
bool PaidHelp::offerFree(const HelpRequest& request) {
    const bool isVideo = termsOf(request.kind).isVideo;
    if (isVideo && use_.sale.linkOf(request).empty()) {
        show(request.kind, HelpPanel::kNoVideo);
    } else if (priceOf(request.kind) == 0) {
        charge(request.kind);
    } else if (isVideo && (use_.sale.inTutorial() || request.isBought(use_.saved))) {
        show(request.kind, HelpPanel::kFree);
    } else if (request.kind == HelpKind::SpecialHint && request.isBought(use_.saved)) {
        use_.sale.deliver(request);
    } else {
        return false;
    }
    return true;
}

void PaidHelp::offerWithTooFewCoins(HelpKind kind) {
    // The walkthrough goes to the earn panel at once; the kinds that reach the last line show
    // their own panel first, and go earning when its button is pressed.
    if (kind == HelpKind::Walkthrough) return goEarning(kind);
    // The solution video takes no road, so its request does not come back.
    if (kind == HelpKind::SolutionVideo) return use_.earnPanel.openOnCoins();
    if (kind == HelpKind::PuzzleSkip) use_.sounds.ClickSound();
    show(kind, HelpPanel::kNotEnough);
}

int PaidHelp::priceOf(HelpKind kind) const {
    // Tested first, so a beginner's free help overrides the hint's two prices.
    if (termsOf(kind).freeForBeginners && helpIsFree()) return 0;
    const LevelContainer* level = use_.hostedLevel.gamecontainer();
    const bool inRoom = level && level->mcGamePlayUI() && level->mcGamePlayUI()->visible();
    // A hint takes the puzzle screen's price whenever the play UI is not visible, which includes
    // having no level hosted at all. Other kinds cost the same in both places.
    return kind == HelpKind::Hint && !inRoom ? kPuzzleScreenHintCoins : termsOf(kind).price;
}

bool PaidHelp::canPay(HelpKind kind) const {
    const auto unlimited = termsOf(kind).unlimited;
    // The unlimited flag replaces only the balance test: with 4 coins and a price of 5 it still
    // gives true, and charge passes the full 5 on to the sale.
    return use_.wallet.coins() >= priceOf(kind) || (unlimited && use_.saved.*unlimited);
}

// The player's answer

void PaidHelp::pressed(HelpKind kind, HelpPanel::Button button) {
    switch (button) {
        case HelpPanel::Button::Confirm:
            return confirm(kind);
        case HelpPanel::Button::WatchAdvert:
            return watchAdvert(kind);
        case HelpPanel::Button::Close:
            return decline(kind);
    }
}

void PaidHelp::confirm(HelpKind kind) {
    HelpPanel& panel = panels_.at(kind);
    switch (panel.page()) {
        case HelpPanel::kConfirm:
            // A cloud copy may have replaced the balance while the page was open.
            return canPay(kind) ? charge(kind) : goEarning(kind);
        case HelpPanel::kNotEnough:
            return goEarning(kind);
        case HelpPanel::kFree:
            panel.hide();
            use_.sale.deliver(requests_.at(kind));
            return;
        case HelpPanel::kNoVideo:
            return panel.hide();
    }
}

void PaidHelp::watchAdvert(HelpKind kind) {
    if (kind == HelpKind::Hint || kind == HelpKind::PuzzleSkip) videoseen = false;
    use_.rewardedAdverts.displayIncentivizedAd();
}

void PaidHelp::decline(HelpKind kind) {
    panels_.at(kind).hide();
    if (kind == HelpKind::PuzzleSkip) resumeLevel();
    // Copied out before the call, because the level may ask again from inside it and replace the
    // stored request.
    if (const HelpCallback callback = requests_.at(kind).callback) callback(false);
}

void PaidHelp::charge(HelpKind kind) {
    panels_.at(kind).hide();
    if (!termsOf(kind).isVideo) videoseen = false;
    // A copy, because the level may ask again from inside its callback.
    const HelpRequest request(requests_.at(kind));
    // A hint with nothing left to show ends here with callback(false), the same answer as a
    // declined one, and nothing is sold.
    if (!stillShowsSomething(request)) {
        if (request.callback) request.callback(false);
        return;
    }
    use_.sale.sell(request, priceOf(kind));
}

// The level may have moved on while the panel was open, so it is asked again as the coins are taken.
bool PaidHelp::stillShowsSomething(const HelpRequest& request) const {
    LevelContainer* level = use_.hostedLevel.gamecontainer();
    const bool isHint = request.kind == HelpKind::Hint || request.kind == HelpKind::SpecialHint;
    // Kinds other than hints pass, and so does a hint when no level is hosted to be asked.
    return !isHint || !level || level->hintShowsSomething();
}

void PaidHelp::goEarning(HelpKind kind) {
    const HelpTerms& terms = termsOf(kind);
    if (!terms.panel.staysOpenToEarn) panels_.at(kind).hide();
    // The road has to outlast the opening of the earn panel. openOnCoins leaves LevelID alone,
    // whereas coinPanel would reset it to None and the waiting help would be forgotten.
    use_.states.LevelID = terms.road;
    use_.earnPanel.openOnCoins();
}

void PaidHelp::resumeLevel() {
    if (LevelContainer* level = use_.hostedLevel.gamecontainer()) {
        level->setPausevar(false);
        level->SupFun();
    }
}

}  // namespace brindlemark
