// The level selection: the tiles' looks, the pages, and what a tap does.
#include "tests/levelroad/Road.h"

namespace brindlemark {
namespace {

// The values are the tile's frame numbers, counted from 1, because the test compares them with
// currentFrame().
enum Look { kLocked = 1, kOpen, kCompleted, kLastEntered, kStarted };

void openSelection(Road& game, const Map& keys) {
    game.preset(keys);
    game.launchToTitle();
    game.tap("levelbtn");
}

TEST(Selection, ATileShowsTheStrongestLookThatApplies) {
    for (const int lastEntered : {2, 3}) {
        Road game;
        openSelection(game, {{"NLevelOpenedArr", List{2, 3, 4, 5}},
                             {"PlayingLevel", List{2, 3, 4, 7}},
                             {"completed", Map{{"Game2", true}, {"Game8", true}}},
                             {"lastEntryNo", lastEntered}});
        // Level 2 is completed, and that beats both being started and being last entered. Level 3
        // is started in both rounds and changes its look only when it was entered last. Level 6 is
        // in no list and stays locked.
        const std::vector<int> expected{kOpen,    kCompleted, lastEntered == 3 ? kLastEntered : kStarted,
                                        kStarted, kOpen,      kLocked,
                                        kStarted, kCompleted};
        for (int level = 1; const int look : expected) {
            EXPECT_EQ(game.tile(level).currentFrame(), look) << "level " << level;
            ++level;
        }
        // Neither level was in the saved opened list: 7 was only started and 8 only completed.
        // Both must have been added to it.
        EXPECT_TRUE(game.saved().NLevelOpenedArr.contains(7) && game.saved().NLevelOpenedArr.contains(8));
    }
}

TEST(Selection, ItOpensOnThePageOfTheCurrentLevel) {
    // A page holds 18 tiles, so the pairs sit on both sides of each page border: 18 is the last
    // level of page 1, and 19 the first of page 2.
    for (const auto& [level, page] : {std::pair{18, 1}, {19, 2}, {36, 2}, {37, 3}, {50, 3}}) {
        Road game;
        openSelection(game, {{"ssst", level}});
        EXPECT_EQ(game.screen("lpan").currentFrame(), page);
        EXPECT_TRUE(game.platform().canTap(game.tile(level)));
    }
}

TEST(Selection, ThePagesSlideAndEveryTileCanBeReached) {
    Road game;
    openSelection(game, {});
    for (int level = 1; level <= totalLevels; ++level) {
        // Levels 19 and 37 are the first of their pages, so they can't be tapped until the wall
        // has slid on.
        if (level == 19 || level == 37) {
            EXPECT_FALSE(game.platform().canTap(game.tile(level)));
            game.tap(game.screen("lpan.btn1"));
            game.advance(1s);
        }
        EXPECT_TRUE(game.platform().canTap(game.tile(level))) << level;
        EXPECT_EQ(game.tile(level)["Lnum"].text(), std::to_string(level));
    }
    // The second tap comes in the middle of the first one's slide.
    game.tap(game.screen("lpan.btn2"));
    // The slide is still under way after 100 ms, yet the second tap has to count as a full page.
    game.advance(100ms);
    game.tap(game.screen("lpan.btn2"));
    game.advance(1s);
    EXPECT_FLOAT_EQ(game.screen("lpan.wall").x(), 0);
    // Two slides forward and two back make four sounds, and x = 0 above means that the wall is at
    // page 1 again.
    EXPECT_EQ(game.platform().audio().timesPlayed("levelmove"), 4);
    game.tap(game.screen("home"));
    EXPECT_EQ(game.state(), ShellState::Title);
}

TEST(Selection, ALockedTileAsksForKeysAndStartsOnceTheyArePaid) {
    Road game;
    game.publish(7);
    openSelection(game, {{"NewTotalKeyCount", 12}, {"TotalHintCount", 31}});
    EXPECT_EQ(game.screen("keymc.txtCoins").text(), "12");
    EXPECT_EQ(game.screen("coins_mc.txtCoins").text(), "31");

    game.tap(game.tile(7));
    game.advance(1s);
    // Tapping the locked tile doesn't leave the selection. Only the button in the panel pays and
    // starts the level.
    EXPECT_EQ(game.state(), ShellState::SelectionLevel);
    game.tap("cantUse_Panel.cbtn");
    game.waitForLevel();
    EXPECT_TRUE(game.level().isAt(levelState::kInst));
    EXPECT_EQ(game.stored().get("PlayingLevel"), List{7});
    EXPECT_EQ(game.stored().get("lastEntryNo"), 7);
}

TEST(Selection, NewsWaitsForTheThirdCompletedLevel) {
    // One value just below the threshold and one right at it.
    for (const int completed : {2, 3}) {
        Road game;
        openSelection(game, {{"LearderValue", completed}});
        EXPECT_EQ(game.screen("newsbtn").visible(), completed == 3);
        EXPECT_FALSE(game.screen("exm").visible());
    }
}

}  // namespace
}  // namespace brindlemark
