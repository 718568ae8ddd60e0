// The tours of the panels that give coins and keys, or ask for them.
#include "tools/draw-screens/Tours.h"

namespace brindlemark {
namespace {

using V = Visitor&;

// One page for each kind, so that askForHelp goes through the whole list.
constexpr int kHelpKindCount = static_cast<int>(kHelpKinds.size());
constexpr int kPuzzleWithoutVideo = 99;

/// Asks for one kind of help after the other, as the level's buttons would.
void askForHelp(V v) {
    // The page counts from 1, so page 1 asks for the first entry of kHelpKinds. Whatever the page
    // before opened is hidden first, or it would lie over the new panel.
    PaidHelp& help = v.shell().paidHelp;
    help.hidePanels();
    v.shell().earnPanel.hide();
    // Only the panel matters here, so the answer to the request is dropped.
    const HelpCallback ignore = [](bool) {};
    switch (kHelpKinds.at(v.page - 1)) {
        case HelpKind::Hint:
            return v.tapControl("hint_btn");
        case HelpKind::SpecialHint:
            return v.tapControl("s_hint");
        case HelpKind::PuzzleSkip:
            return help.deductSkipPuzzleCoins(ignore, 1, 1);
        case HelpKind::LevelSkip:
            return help.deductSkiplevelkeys(ignore);
        case HelpKind::Walkthrough:
            return help.walkthroughFun(1);
        case HelpKind::SolutionVideo:
            return help.PuzzleVideoFun(1);
    }
}

// The panel is opened afresh for each rating, as the star tapped before may have closed it. The
// star is the name of an element below rateuspanel.
void rate(V v, const char* star) {
    v.shell().rateUs.rateuspanell();
    v.game.advance(1s);
    v.game.tap(std::string("rateuspanel.") + star);
}

// clang-format off
const Tour kHelp{"help", {
    {"study", [](V v) { v.enterStudy({{"TotalHintCount", 500}}); }, 1, 8s},
    {"confirm", askForHelp, kHelpKindCount},
    {"too-few-coins", [](V v) { v.shell().wallet.spend(v.shell().wallet.coins()); askForHelp(v); }, kHelpKindCount},
}};

// The second step buys the walkthrough and then taps the same button again, to show what it does
// once paid for. The third calls PuzzleVideoFun directly, with a puzzle number of its own.
const Tour kFreeHelp{"free-help", {
    {"beginner", [](V v) { v.enterStudy({{"Expert_var", false}, {"Beginner_var", true}}); }, 1, 8s},
    {"bought", [](V v) { v.tapControl("walk_btn"); v.game.advance(1s); v.game.tap("Wmc1.mcWalkthrough.btnConfirm"); v.tapControl("walk_btn"); }},
    {"no-video", [](V v) { v.shell().paidHelp.hidePanels(); v.shell().paidHelp.PuzzleVideoFun(kPuzzleWithoutVideo); }},
}};

// Only the first step launches the game. The others call the shell directly and need it running,
// so they cannot be moved ahead of it.
const Tour kEarn{"earn", {
    {"coins", [](V v) { v.launch(); v.game.tap("earnbtn2"); }},
    {"keys", [](V v) { v.shell().earnPanel.earnfun2(); }},
    {"keys-earned", [](V v) { v.shell().rewardPopups.rewardPopVis(Currency::Keys); }},
    {"coins-earned", [](V v) { v.shell().rewardPopups.rewardPopVis(Currency::Coins); }},
}};

// The last step must first go back from the exit question that the second one opened, before it
// can tap c1.
const Tour kDaily{"daily", {
    {"ladders", [](V v) { v.launch({{"gift_Timer_checked", true}}); }},
    {"leave", [](V v) { v.game.tap("Daily_Gift.btnClose"); }},
    {"claimed", [](V v) { v.game.tap("Daily_Gift.exit_pop.enter_inside"); v.game.tap("Daily_Gift.c1"); }, 1, 4s},
}};

const Tour kRating{"rating", {
    {"stars", [](V v) { v.launch(); v.shell().rateUs.rateuspanell(); }},
    {"high", [](V v) { rate(v, "a5"); }},
    {"low", [](V v) { rate(v, "a2"); }},
}};
// clang-format on

}  // namespace

// The tours are returned in this order. A new tour has to be added here as well.
std::vector<Tour> economyTours() {
    return {kHelp, kFreeHelp, kEarn, kDaily, kRating};
}

}  // namespace brindlemark
