// Opening a locked level with keys.
#include "tests/support/TestGame.h"

namespace brindlemark {
namespace {

void offerLevelTwo(TestGame& game, int keys) {
    // Level 2 is both the current level and the one waiting to be opened. The panel is then opened
    // by a direct call, without the way through the level list.
    game.preset({{"NewTotalKeyCount", keys}, {"ssst", 2}, {"RarrWaitingRemove", List{2}}});
    game.launchToTitle();
    game.shell().lockedLevelPanel.cantUsefun();
    game.advance(1s);
}

TEST(LockedLevel, TenKeysOpenAndStartIt) {
    TestGame game;
    offerLevelTwo(game, 10);
    EXPECT_EQ(game["cantUse_Panel.txt1.ktxt"].text(), "10");
    game.tap("cantUse_Panel.cbtn");
    EXPECT_EQ(game.state(), ShellState::GamePage);
    EXPECT_FALSE(game.shows("cantUse_Panel"));
    // The price is the whole ten keys. The level joins the opened levels and still stays on the
    // waiting list.
    EXPECT_EQ(game.stored().get("NewTotalKeyCount"), 0);
    EXPECT_EQ(game.stored().get("NLevelOpenedArr"), List{2});
    EXPECT_EQ(game.stored().get("RarrWaitingRemove"), List{2});
}

TEST(LockedLevel, WithTooFewKeysNothingIsSpent) {
    TestGame game;
    offerLevelTwo(game, 9);
    EXPECT_FALSE(game.shows("cantUse_Panel.cbtn"));
    // The button is hidden, so its handler is called directly. The handler has to check the number
    // of keys itself, and the two other ways out of the panel must stay usable.
    game.shell().lockedLevelPanel.openfunn();
    EXPECT_TRUE(game.canTap("cantUse_Panel.wad"));
    EXPECT_TRUE(game.canTap("cantUse_Panel.rbtn"));
    game.tap("cantUse_Panel.closeBtn");
    EXPECT_FALSE(game.shows("cantUse_Panel"));
    EXPECT_EQ(game.saved().NewTotalKeyCount, 9);
    EXPECT_FALSE(game.saved().NLevelOpenedArr.contains(2));
}

TEST(LockedLevel, ARecordInDebtShowsNoKeys) {
    TestGame game;
    // The negative number comes from the record. Both the panel and the level list must show it as
    // 0.
    offerLevelTwo(game, -100);
    EXPECT_EQ(game["cantUse_Panel.txt1.owned"].text(), "0");
    game.tap("cantUse_Panel.closeBtn");
    game.tap("levelbtn");
    game.waitUntil([&] { return game.shows("mMc2.level_mc.levels.keymc.txtCoins"); });
    EXPECT_EQ(game["mMc2.level_mc.levels.keymc.txtCoins"].text(), "0");
}

}  // namespace
}  // namespace brindlemark
