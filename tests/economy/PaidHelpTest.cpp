// The six kinds of paid help, bought in the first level with its own buttons.
#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/Folders.h"
#include "tests/support/Level1Player.h"

namespace brindlemark {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr const char* kEarn = "Emc1.mcEarnCoins.mcEarnCoins";

/// A player in the study, past the tutorial.
struct Shopper : TestGame {
    Level1Player player{*this};

    // The coins are set after the caller's keys, so they win over a TotalHintCount among them. The
    // record is preset before the launch that is to start from it.
    void enter(int coins, Map keys = {}) {
        keys.set("TotalHintCount", coins);
        preset(keys);
        launchToTitle();
        playLevel();
        player.skipTutorial();
        player.wait(5s);
    }
    void press(std::string_view control) {
        player.tap(player.control(control));
        advance(1s);
    }
    void press(const std::string& panel, std::string_view button) {
        tap(panel + "." + std::string(button));
        advance(1s);
    }
    void openPuzzle() {
        player.tap("mov4");
        player.tap("panell.n4.mc4.mc4a.zoom51");
        player.wait(1s);
    }
    // Needs the earn panel open. The advert itself pays nothing here: the coins come with the tap
    // on the claim button, after two more seconds for the advert to end.
    void earnCoinsFromAdvert() {
        press(kEarn, "mcWatchVideo");
        advance(2s);
        press("rewardpop", "clm1");
        advance(1s);
    }
    // A missing or unreadable count gives -1, so that it can't pass for an empty wallet.
    int storedCoins() { return stored().get("TotalHintCount").asInt().value_or(-1); }
    int spent() { return saved().SpentCount.at(1); }
    std::vector<std::string>& links() { return platform().device().openedUrls; }
    // A hidden panel still has a current frame, so the frame alone would prove nothing.
    bool showsPage(const std::string& panel, HelpPanel::Page page) {
        return shows(panel) && (*this)[panel].currentFrame() == page;
    }
};

// One row of the table that EachKind runs through. price is what the wallet loses, spent what the
// purchase adds to SpentCount: the special hint and the walkthrough cost coins but add 0 there.
// The functions are plain pointers, so the lambdas given for them can't capture.
struct Kind {
    std::string name, panel;
    int price, spent;
    bool onPuzzleScreen, freeForBeginners;
    void (*ask)(Shopper&);
    bool (*delivered)(Shopper&);
};

void askForLevelSkip(Shopper& game) {
    game.press("Menu");
    game.platform().tap((*game.level().settingMc())["gskip_btn"]);
    game.advance(1s);
}

bool showsSceneHint(Shopper& game) {
    return game.player.shows("BGHintpath_mc");
}

// Wants exactly one opened link, so a second opening by a double tap fails too. The server's part
// is cut off by its length, and the rest must name a file in the built content.
bool openedAPage(Shopper& game) {
    if (game.links().size() != 1) return false;
    const std::string page = game.links()[0].substr(game.settings.server.size());
    return std::filesystem::exists(buildFolder() + "/content/" + page);
}

const Kind kHint{"hint",
                 "Hmc1.mcHintPuzzleContainer.mcHintPuzzle",
                 5,
                 5,
                 false,
                 true,
                 [](Shopper& game) { game.press("hint_btn"); },
                 showsSceneHint};
// Shares button and panel with kHint; only the open puzzle raises the price from 5 to 10. It
// copies from kHint as it is initialised, so it must stay below it.
const Kind kPuzzleHint{
    "puzzleHint", kHint.panel, 10,        10,
    true,         true,        kHint.ask, [](Shopper& game) { return game.player.shows("mcHintContainer"); }};
const Kind kSpecialHint{"specialHint",
                        "Hmc2.mcHintPuzzleContainer1.mcHintPuzzle1",
                        10,
                        0,
                        false,
                        false,
                        [](Shopper& game) { game.press("s_hint"); },
                        showsSceneHint};
const Kind kPuzzleSkip{"puzzleSkip",
                       "Smc1.mcSkipPuzzleContainer.mcSkipPuzzle",
                       25,
                       25,
                       true,
                       true,
                       [](Shopper& game) { game.press("skipbtn"); },
                       [](Shopper& game) { return game.player.step("puzzle4") == 1; }};
const Kind kLevelSkip{
    "levelSkip",
    "Lskip.mcSkiplevelContainer.mcSkiplevel",
    25,
    25,
    false,
    false,
    askForLevelSkip,
    [](Shopper& game) { return game.saved().isCompleted(1) && game.saved().levelComplete; }};
const Kind kWalkthrough{
    "walkthrough", "Wmc1.mcWalkthrough", 25, 0, false, false, [](Shopper& game) { game.press("walk_btn"); },
    openedAPage};
const Kind kSolution{"solution", "Vmc1.mcVideoPuzzleContainer.mcVideoPuzzle",   20,         20, true,
                     true,       [](Shopper& game) { game.press("videobtn"); }, openedAPage};

class EachKind : public testing::TestWithParam<const Kind*> {
protected:
    void ask(int coins, const Map& keys = {}) {
        game.enter(coins, keys);
        if (kind.onPuzzleScreen) game.openPuzzle();
        kind.ask(game);
    }

    const Kind& kind = *GetParam();
    Shopper game;
};

TEST_P(EachKind, AsksFirstAndThenChargesOnceEvenForADoubleTap) {
    ask(100);
    ASSERT_TRUE(game.showsPage(kind.panel, HelpPanel::kConfirm));
    EXPECT_EQ(game[kind.panel + ".price"].text(), std::to_string(kind.price));
    EXPECT_FALSE(kind.delivered(game));

    // Taken while the button is on show: the second tap must hit the same spot even when the panel
    // has gone.
    const Point confirm = game[kind.panel + ".btnConfirm"].stageBounds().centre();
    game.platform().tap(confirm);
    EXPECT_TRUE(kind.delivered(game));
    game.platform().tap(confirm);
    game.advance(3s);
    EXPECT_EQ(game.storedCoins(), 100 - kind.price);
    EXPECT_EQ(game.spent(), kind.spent);
}

TEST_P(EachKind, OneCoinShortBuysNothingAndLeadsToTheEarnPanel) {
    ask(kind.price - 1);
    // A kind may explain the shortage on its own page first, whose confirm button leads on to the
    // earn panel.
    if (game.showsPage(kind.panel, HelpPanel::kNotEnough)) game.press(kind.panel, "btnConfirm");
    EXPECT_TRUE(game.canTap(std::string(kEarn) + ".mcWatchVideo"));
    game.press(kEarn, "btnClose");
    EXPECT_FALSE(kind.delivered(game));
    EXPECT_EQ(game.storedCoins(), kind.price - 1);
}

TEST_P(EachKind, ABeginnerGetsOnlySomeKindsForNothing) {
    ask(100, {{"Expert_var", false}, {"Beginner_var", true}});
    EXPECT_EQ(kind.delivered(game), kind.freeForBeginners);
    // A kind that still costs coins has its panel open, which must go before the shared check
    // below; a free one delivered without asking.
    if (!kind.freeForBeginners) game.press(kind.panel, "btnClose");
    EXPECT_FALSE(game.shows(kind.panel));
    EXPECT_EQ(game.storedCoins(), 100);
}

// Each name becomes the end of a test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(PaidHelp, EachKind,
                         testing::Values(&kHint, &kPuzzleHint, &kSpecialHint, &kPuzzleSkip, &kLevelSkip,
                                         &kWalkthrough, &kSolution),
                         [](const auto& test) { return test.param->name; });

// The level may have moved on while the panel was open, so what the hint would show is looked at again as it
// is paid for.
TEST(PaidHelp, AHintThatWouldShowNothingByTheConfirmCostsNothing) {
    Shopper game;
    game.enter(50);
    kSpecialHint.ask(game);
    ASSERT_TRUE(game.showsPage(kSpecialHint.panel, HelpPanel::kConfirm));
    // Moves the scene while the panel is open, to a state where the special hint has nothing to
    // show.
    game.level().gameMc().gotoAndStop("main2");
    game.press(kSpecialHint.panel, "btnConfirm");
    EXPECT_FALSE(game.shows(kSpecialHint.panel) || kSpecialHint.delivered(game));
    EXPECT_EQ(game.storedCoins(), 50);
}

TEST(PaidHelp, WhatWasBoughtIsFreeAfterARestartEvenWithoutCoins) {
    for (const Kind* kind : {&kHint, &kSpecialHint, &kWalkthrough}) {
        Shopper game;
        // Exactly the price, so the wallet is at 0 after the purchase and a second charge couldn't
        // be paid.
        game.enter(kind->price);
        kind->ask(game);
        game.press(kind->panel, "btnConfirm");
        game.leaveAndContinue();

        kind->ask(game);
        if (game.showsPage(kind->panel, HelpPanel::kFree)) game.press(kind->panel, "btnConfirm");
        EXPECT_TRUE(kind->delivered(game)) << kind->name;
        EXPECT_EQ(game.storedCoins(), 0) << kind->name;
    }
}

TEST(PaidHelp, ABeginnersFreeSolutionFillsTheChestOnceHoweverOftenItIsWatched) {
    Shopper game;
    game.enter(100, {{"Expert_var", false}, {"Beginner_var", true}});
    game.openPuzzle();
    // Each request opens the page without a confirm, as beginners get the solution free. Three
    // viewings count 20 toward SpentCount, not 60, and the wallet keeps its 100.
    for (int time = 0; time < 3; ++time) kSolution.ask(game);
    EXPECT_EQ(game.links().size(), 3U);
    EXPECT_EQ(game.spent(), 20);
    EXPECT_EQ(game.storedCoins(), 100);
}

TEST(PaidHelp, TheHintBoxStaysTickedAndThenChargesWithoutAsking) {
    Shopper game;
    game.enter(50);
    for (const Kind* kind : {&kHint, &kSpecialHint}) {
        kind->ask(game);
        // Two taps on each box: the hint's stays ticked, the special hint's is cleared again, as
        // the two stored keys show afterwards.
        game.press(kind->panel, "chk_box");
        game.press(kind->panel, "chk_box");
        game.press(kind->panel, "btnClose");
    }
    EXPECT_EQ(game.stored().get("dontshow_hintvar2"), true);
    EXPECT_EQ(game.stored().get("dontshow_hintvar1"), false);

    kHint.ask(game);
    EXPECT_TRUE(kHint.delivered(game));
    EXPECT_EQ(game.storedCoins(), 45);
    EXPECT_THAT(game.platform().analytics().summary("HINT_CASH"),
                ElementsAre(testing::HasSubstr("video_hint")));
}

TEST(PaidHelp, AnAdvertAtTheHintPanelPaysAndEndsTheNextRequest) {
    Shopper game;
    game.enter(0);
    kHint.ask(game);
    // The panel's advert button pays 5 without a claim popup and closes the panel, but doesn't buy
    // the hint.
    game.press(kHint.panel, "btnConfirm1");
    game.advance(2s);
    EXPECT_EQ(game.storedCoins(), 5);
    EXPECT_FALSE(game.shows(kHint.panel) || kHint.delivered(game));

    // This request is used up with nothing shown. The next one opens the panel, and the 5 coins
    // earned are just enough for its confirm page.
    kHint.ask(game);
    EXPECT_FALSE(game.shows(kHint.panel));
    kHint.ask(game);
    EXPECT_TRUE(game.showsPage(kHint.panel, HelpPanel::kConfirm));
}

TEST(PaidHelp, ARequestComesBackFromTheEarnPanelWithEnoughCoins) {
    for (const Kind* kind : {&kWalkthrough, &kLevelSkip}) {
        Shopper game;
        game.enter(20);
        kind->ask(game);
        if (game.shows(kind->panel)) game.press(kind->panel, "btnConfirm");
        // Paid straight into the wallet while the earn panel is open: 20 + 5 reaches the price of
        // 25, so closing the panel brings the request back, ready to confirm.
        game.shell().wallet.earn(Currency::Coins, 5);
        game.press(kEarn, "key");
        game.press(kEarn, "btnClose");
        EXPECT_TRUE(game.showsPage(kind->panel, HelpPanel::kConfirm)) << kind->name;
    }
}

TEST(PaidHelp, AnAdvertInTheEarnPanelPaysOnlyThroughItsClaimWhateverWaitsBehind) {
    Shopper game;
    game.enter(5);
    kSpecialHint.ask(game);
    game.press(kSpecialHint.panel, "btnConfirm");
    // The claim lifts 5 coins to 10, the price of the special hint, yet closing the panel neither
    // reopens the request nor buys anything.
    game.earnCoinsFromAdvert();
    game.press(kEarn, "btnClose");
    EXPECT_EQ(game.storedCoins(), 10);
    EXPECT_FALSE(game.shows(kSpecialHint.panel) || kSpecialHint.delivered(game));
    EXPECT_EQ(game.player.control("tCoin_txt").text(), "10");
}

TEST(PaidHelp, AnAdvertAtAVideoPanelOrFromALevelPaysFiveAndLeavesThePanel) {
    Shopper game;
    game.enter(30);
    // Two adverts at 5 coins each, one from the level and one from the panel's button: 30 + 5 + 5
    // = 40. Unlike the hint's panel, this one stays open.
    game.shell().shellHost.adsFun();
    game.advance(3s);
    kWalkthrough.ask(game);
    game.press(kWalkthrough.panel, "btnConfirm1");
    game.advance(2s);
    EXPECT_EQ(game.storedCoins(), 40);
    EXPECT_TRUE(game.showsPage(kWalkthrough.panel, HelpPanel::kConfirm));
}

TEST(PaidHelp, AVideoWithoutALinkChargesAndRecordsNothing) {
    Shopper game;
    game.settings.arrWalkthroughUrl = {};
    // The page without a video must come up even with dontshow_videovar set, and its confirm
    // button must not charge.
    game.enter(50, {{"dontshow_videovar", true}});
    kWalkthrough.ask(game);
    ASSERT_TRUE(game.showsPage(kWalkthrough.panel, HelpPanel::kNoVideo));
    game.press(kWalkthrough.panel, "btnConfirm");
    EXPECT_EQ(game.storedCoins(), 50);
    EXPECT_THAT(game.links(), IsEmpty());
    EXPECT_FALSE(game.saved().arrWalkthroughEnabled.contains(1));
}

TEST(PaidHelp, AVideoThatNothingOpensSaysSoAndChargesAndRecordsNothing) {
    for (const Kind* kind : {&kWalkthrough, &kSolution}) {
        Shopper game;
        game.platform().device().opensUrls = false;
        game.enter(50);
        if (kind->onPuzzleScreen) game.openPuzzle();
        kind->ask(game);
        game.press(kind->panel, "btnConfirm");
        EXPECT_TRUE(game.shows("linkNotice")) << kind->name;
        EXPECT_EQ(game.storedCoins(), 50) << kind->name;
        EXPECT_TRUE(game.saved().arrWalkthroughEnabled.get().empty() &&
                    game.saved().arrpuzzvideoEnabled.get().empty());
        game.advance(5s);
        EXPECT_FALSE(game.shows("linkNotice")) << "it goes by itself";
    }
}

TEST(PaidHelp, TheTutorialLendsTheWalkthroughWithoutRecordingIt) {
    Shopper game;
    game.launchToTitle();
    game.playLevel();
    // Reads the tutorial instead of skipping it, with no preset record: the 50 coins are the new
    // game's own and stay whole, though the walkthrough otherwise costs 25.
    game.player.readTutorial();
    kWalkthrough.ask(game);
    game.press(kWalkthrough.panel, "btnConfirm");
    EXPECT_THAT(game.links(), ElementsAre(EndsWith("walkthrough-1.html")));
    EXPECT_EQ(game.storedCoins(), 50);
    EXPECT_FALSE(game.saved().arrWalkthroughEnabled.contains(1));
}

}  // namespace
}  // namespace brindlemark
