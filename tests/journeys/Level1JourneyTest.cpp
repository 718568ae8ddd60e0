// The first level from end to end, by taps and drags on the real shell.
#include <gmock/gmock.h>

#include <set>

#include "tests/support/LeaveAnywhere.h"
#include "tests/support/Level1Player.h"
#include "tests/support/PaidHelpAudit.h"

namespace brindlemark {
namespace {

// Plays the first level to its end by a fixed script, by the hints alone, or by the tutorial
// followed by the hints. The tests share one fixture: `player` acts on `game`, and `follower`
// picks its moves from the hints and makes them through `player`. Observers such as `onMoment`,
// PaidHelpAudit and LeaveAnywhere watch the play as it happens, so they are attached before the
// run to the exit.
class Level1Journey : public testing::Test {
protected:
    void startNewGame() {
        game.preset(HintFollower::wealth());
        game.launchToTitle();
        game.playLevel();
    }

    // Members are built in this order and destroyed in reverse: the player takes the game and the
    // follower takes the player, so what is used outlives its user.
    TestGame game;
    Level1Player player{game};
    HintFollower follower{player, Level1Player::reactions()};
};

TEST_F(Level1Journey, TheSolveChainLeadsFromANewInstallationToTheCongratulationPanel) {
    game.launch();
    game.finishStartUp();
    game.tap("Lmc.languagepanel_mc1.Titlecontinue");
    game.advance(3s);
    game.tap("beginner_pop.beginer");
    game.advance(3s);
    game.tap("Daily_Gift.btnClose");
    game.tap("Daily_Gift.exit_pop.exit_btn");
    game.playLevel();
    EXPECT_TRUE(player.isAt("main3"));
    EXPECT_TRUE(player.slotOf(level1::kAccessCard));
    EXPECT_FALSE(player.shows("tutorial"));

    player.skipTutorial();
    // Overwritten at each moment in play, so after the run it holds the record as it stood just
    // before the level ended. It has to be a copy, for the record itself goes on changing.
    Map last;
    player.onMoment = [&] {
        if (game.level().inPlay()) last = game.level().record().copy();
    };
    player.playToExit();

    const Map expected{{"puzzle35", 1}, {"puzzle36", 1}, {"zpuzzlesolved1", 1},   {"puzzle3", 1},
                       {"puzzle25", 1}, {"puzzle4", 2},  {"puzzle51", 1},         {"ipuzzle1", 2},
                       {"ipuzzle2", 3}, {"puzzle2", 4},  {"puzzle5", 2},          {"puzzle12", 1},
                       {"tasvar1", 3},  {"puzzle6", 1},  {"puzzle9", 1},          {"ipuzzle3", 1},
                       {"puzzle7", 1},  {"puzzle8", 3},  {"puzzle12a", 1},        {"ipuzzle4", 3},
                       {"puzzle26", 1}, {"puzzle10", 2}, {"puzzle52", 1},         {"ipuzzle5", 5},
                       {"puzzle11", 3}, {"tasvar2", 2},  {"invFrameHint", List()}};
    // Steps that are not listed in `expected` are not compared.
    for (const auto& [key, value] : expected) EXPECT_TRUE(last.get(key) == value) << key;
    EXPECT_EQ(game.platform().audio().timesPlayed("dooropen_1"), 2);
    EXPECT_TRUE(game.level().mcGameCong()->isShown());
    EXPECT_TRUE(game.saved().completed.has("Game1"));
}

TEST_F(Level1Journey, TheTutorialAndTheHintsAloneLeadToTheExit) {
    startNewGame();
    const int coins = game.saved().TotalHintCount;
    player.readTutorial();
    while (game.level().tutostart1() && !HasFailure()) ASSERT_TRUE(follower.move());
    EXPECT_EQ(player.step("puzzle2"), 4);
    EXPECT_EQ(game.saved().TotalHintCount, coins) << "the tutorial's hints are free";
    follower.playToExit();
}

TEST_F(Level1Journey, TheHintsAloneLeadToTheExit) {
    startNewGame();
    player.skipTutorial();
    follower.playToExit();
}

TEST_F(Level1Journey, WhateverHelpIsPaidForIsSeenOnTheWayToTheExit) {
    startNewGame();
    player.skipTutorial();
    PaidHelpAudit audit(game, player, follower);
    follower.playToExit();
    // An audit that saw no purchase would find nothing wrong, so a least number of them is asked
    // for.
    EXPECT_GT(audit.specialHintsBought(), 5);
    EXPECT_GT(audit.hintsBought(), 10);
}

TEST_F(Level1Journey, AGameKilledWhileItWaitsForThePlayerLosesNothingButTheClock) {
    startNewGame();
    player.skipTutorial();
    std::set<std::string> unsaved;
    player.onMoment = [&] {
        // While input is held a step may still be under way. The file has to agree with the record
        // once the player could act.
        if (!game.level().inPlay() || !player.takesInput()) return;
        // Without a stored record this is an empty map, so the gap shows up as unsaved keys
        // instead of stopping the test.
        Map stored = game.stored("File1to10.conf").get("Game1").asMap().value_or(Map());
        Map kept = game.level().record().copy();
        for (Map* record : {&stored, &kept}) record->erase("timeCount");
        for (const auto& [key, value] : kept) {
            if (!(stored.get(key) == value)) unsaved.insert(key);
        }
    };
    follower.playToExit();
    EXPECT_THAT(unsaved, testing::IsEmpty());
}

TEST_F(Level1Journey, AGameLeftAnywhereStillReachesTheExit) {
    startNewGame();
    LeaveAnywhere saves(game, player);
    follower.playToExit();

    // Each of these lasts only for one animation.
    const Map fleeting{{"labelname", "main3"}, {"ipuzzle2", 2}, {"puzzle2", 3},
                       {"puzzle5", 1},         {"tasvar1", 1},  {"puzzle8", 2},
                       {"ipuzzle5", 1},        {"puzzle11", 2}, {"tasvar2", 1}};
    // Shows that the saves reach into the animations. Otherwise the continued games below could
    // pass without one having begun in such a state.
    for (const auto& [key, value] : fleeting) EXPECT_TRUE(saves.includes(key, value)) << key;

    saves.continueEach([](TestGame& continued) {
        continued.launchToTitle();
        continued.enterLevel();
        // The player and the follower are new and know nothing of the first run: the saved game
        // alone has to lead them on.
        LevelPlayer returning(continued);
        HintFollower(returning, Level1Player::reactions()).playToExit();
    });
}

}  // namespace
}  // namespace brindlemark
