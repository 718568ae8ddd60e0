// The second level from its download to its stars, by taps and drags on the real shell.
#include <gmock/gmock.h>

#include "engine/LevelTables.h"
#include "levels/level2/Telescope.h"
#include "tests/support/LeaveAnywhere.h"
#include "tests/support/Level1Player.h"
#include "tests/support/Level2Player.h"
#include "tests/support/PaidHelpAudit.h"

namespace brindlemark {
namespace {

using namespace observatory;

// Plays the second level from its download, by script and by hints, and checks its refusals, the
// end of the level and the help that is sold. Every game here goes through `launchAndPlay`, which
// serves the level files before the launch so that the download finds them. `startNewGame` first
// presets a purse and the second level as the last one entered, which spares a test the first
// level. Scripted moves go through `player`, while `follower` reaches the exit by hints, and the
// result screen is read through `result`.
void launchAndPlay(TestGame& game) {
    game.serveLevels();
    game.launchToTitle();
    game.playLevel();
}

class Level2Journey : public testing::Test {
protected:
    void startNewGame() {
        Map keys = HintFollower::wealth();
        keys.set("lastEntryNo", 2);
        game.preset(keys);
        launchAndPlay(game);
    }

    // The result screen belongs to the level and is dereferenced here, so call this when the level
    // has reached its end.
    Clip& result(std::string_view path) { return (*game.level().mcGameCong())[path]; }
    // The chest has to be claimed first. The stars then take their time, and the wait ends when
    // the button for the next level can be tapped.
    void claimChestAndWaitForStars() {
        game.advance(4s);
        game.platform().tap(result("reward.box.claim"));
        game.waitUntil([&] { return !!game.platform().canTap(result("moveX.mcNext")); });
    }

    TestGame game;
    Level2Player player{game};
    HintFollower follower{player, Level2Player::reactions()};
};

TEST_F(Level2Journey, NextAfterTheFirstLevelDownloadsItAndItPlaysToItsStars) {
    // Nothing is preset, so this is a new player, who has to finish the first level before the
    // second is offered.
    launchAndPlay(game);
    Level1Player first(game);
    first.skipTutorial();
    first.playToExit();
    claimChestAndWaitForStars();
    EXPECT_FALSE(game.files().exists("NRandom_2.pkg"));
    game.platform().tap(result("moveX.mcNext"));
    // The container is tested first, because between the two levels there may be none, and `isAt`
    // needs one to ask.
    game.waitUntil(
        [&] { return game.shell().hostedLevel.gamecontainer() && player.isAt(levelState::kInst); });
    EXPECT_TRUE(game.files().exists("NRandom_2.pkg"));

    for (const char* button : {"imc.instUI.nxtbtn", "stxt.nextbtn", "stxt.closetextbtn"}) player.tap(button);
    EXPECT_TRUE(player.shows("taskcompl"));
    player.openDome();
    player.tap("telescope");
    // The numbers name rings, one turn each: the first twice, the second three times, the third
    // twice.
    player.turnRings({1, 1, 2, 2, 2, 3, 3});
    player.tap("panell.but");
    player.emptyCabinet();
    player.winKey();
    EXPECT_EQ(player.control("progressbar").currentFrame(), 90);
    player.dragItem(kSunKey, "door");

    player.waitUntil([&] { return player.shows("level_comp.level_comp1"); });
    player.wait(2s);
    // Two seconds into the transition the level must not yet have moved on to its result.
    EXPECT_TRUE(player.isAt("main1")) << "the transition is there to be seen, and its sound to be heard";
    player.waitUntil([&] { return player.isAt(levelState::kCong); });
    claimChestAndWaitForStars();
    EXPECT_EQ(game.saved().StarArray1.at(2), 5);
    EXPECT_TRUE(game.saved().completed.has("Game2"));
}

TEST_F(Level2Journey, WhatCannotBeUsedYetSaysWhy) {
    startNewGame();
    player.tap("stxt.skipbtn");
    // Each pair is a thing to tap and the message it must give while its condition is unmet.
    for (const auto& [thing, why] :
         {std::pair{"winch", kNoHandle}, {"telescope", kDomeIsShut}, {"door", kDoorIsLocked}}) {
        player.tap(thing);
        EXPECT_EQ(player.message(), why) << thing;
    }
    for (const char* thing : {"crank", "orrery", "panell.mc"}) player.tap(thing);
    EXPECT_EQ(player.message(), kPlanetIsMissing);
    player.dragItem(kCrank, "panell.mc");
    // The drop falls on the close-up that covers the winch, so it must not reach the winch and
    // open the dome.
    player.dragItem(kCrank, "winch");  // which lies behind the close-up
    EXPECT_EQ(player.step("orrery") + player.step("dome"), 0);
}

TEST_F(Level2Journey, TheCrankStaysOnTheWinchUntilItIsTakenBack) {
    startNewGame();
    player.tap("stxt.skipbtn");
    player.openDome();
    player.waitForInput();
    EXPECT_FALSE(player.slotOf(kCrank)) << "what the winch uses leaves the strip";
    EXPECT_EQ(player["Invbox"].currentFrame(), LastFNo) << "and stays selected nowhere";
    EXPECT_EQ(player["winch"].currentFrame(), 2) << "the winch shows it";

    player.tap("winch");
    player.waitUntil([&] { return player.slotOf(kCrank) != nullptr; });
    EXPECT_FALSE(player.shows("winch"));
    // Taking the crank back has a step value of its own, so a saved game can tell it from a crank
    // that was not yet used.
    EXPECT_EQ(player.step("crank"), kCrankTakenBack);
}

TEST_F(Level2Journey, EachPlanetLandsOnlyOnItsOwnOrbitAndTheCrankOnlyInItsSocket) {
    startNewGame();
    player.tap("stxt.skipbtn");
    player.emptyCabinet();
    for (const char* thing : {"crank", "bluePlanet", "redPlanet", "orrery"}) player.tap(thing);
    player.tap("panell.notes");
    EXPECT_TRUE(player.shows("panell.notesCloser")) << "the notes can be looked at closer";
    player.tap("panell.notesCloser");
    EXPECT_FALSE(player.shows("panell.notesCloser"));

    const Item planets[] = {kBluePlanet, kRedPlanet, kRingedPlanet};
    for (const Item planet : planets) {
        for (const std::string& elsewhere :
             {std::string("panell.mc.i1.socket"), std::string("panell.mc.i2.socket"),
              std::string("panell.mc.i3.socket"), std::string("panell.mc")}) {
            // Of the four places one is the planet's own and is passed over, which leaves three
            // refusals for each planet and nine in all.
            if (elsewhere == Level2Player::orbitOf(planet)) continue;
            player.dragItem(planet, elsewhere);
            EXPECT_TRUE(player.slotOf(planet)) << planet << " on " << elsewhere;
        }
    }
    EXPECT_FALSE(player.step("bluePlaced") || player.step("redPlaced") || player.step("ringedPlaced"));

    for (const Item planet : planets) {
        player.dragItem(planet, Level2Player::orbitOf(planet));
        player.waitForInput();
        EXPECT_FALSE(player.slotOf(planet)) << planet;
    }
    // The machine as a whole is a larger target than the socket. A drop on it is refused even with
    // the planets in place.
    player.dragItem(kCrank, "panell.mc");
    EXPECT_EQ(player.step("orrery"), 0) << "the crank turns nothing but the gearbox";
    player.dragItem(kCrank, "panell.mc.crankSocket");
    EXPECT_EQ(player.step("orrery"), 1);
}

// The level does not end behind the pause popup, and the film that ends it costs the player no time.
TEST_F(Level2Journey, TheEndWaitsForAPausedPlayerAndItsFilmCountsNoTime) {
    startNewGame();
    player.tap("stxt.skipbtn");
    player.openDoor();
    // From here the end is under way. The pause comes before its film, and a whole minute behind
    // the popup must not start it.
    player.waitUntil([&] { return player.step("tasvar2") == 1; });
    game.shell().lifecycle.pauseGame();
    game.advance(1min);
    EXPECT_TRUE(player.isAt("main1"));
    EXPECT_FALSE(player.shows("level_comp.level_comp1"));
    EXPECT_EQ(game.platform().audio().timesPlayed("levelendsound"), 0);

    game.tap("popupMc1.continu");
    player.waitUntil([&] { return player.shows("level_comp.level_comp1"); });
    // Read as the film begins. The pause and return that follow happen during the film and must
    // not start the clock again.
    const int seconds = game.level().timeCount();
    game.shell().lifecycle.pauseGame();
    game.tap("popupMc1.continu");
    player.waitUntil([&] { return player.isAt(levelState::kCong); });
    // With 610 seconds on the clock the score is 4000 - 10 = 3990. A second counted during the
    // film would take one more point off, so the equality shows that none was.
    EXPECT_EQ(game.level().scoreValue(), 4000 - (seconds - 600));
}

TEST_F(Level2Journey, APlayerWhoKnowsTheCodeNeedsNoTelescope) {
    startNewGame();
    player.tap("stxt.skipbtn");
    player.emptyCabinet();
    // Checked at each moment of the run, so that opening the dome on the way would fail the test
    // even if the exit were reached.
    player.onMoment = [&] { EXPECT_EQ(player.step("dome"), 0); };
    follower.playToExit();
}

TEST_F(Level2Journey, TheRingsCanBeResetLookedUpAndSkipped) {
    startNewGame();
    player.tap("stxt.skipbtn");
    player.openDome();
    player.tap("telescope");
    player.turnRings({1, 1, 2, 2, 2});
    player.tap(player.control("resetbtn"));
    // Together with the five turns before the reset these two would complete the answer. That the
    // step stays 0 proves that the reset took the earlier turns back.
    player.turnRings({3, 3});
    EXPECT_EQ(player.step("sky"), 0);

    // As a player for whom both were paid for in an earlier game
    game.saved().SSKarrShownHint.append("21");
    game.saved().SPVarrShownHint.append("21");
    player.tap(player.control("identy"));
    player.tap("mcHintContainer.solution");
    player.wait(1s);
    game.tap("Vmc1.mcVideoPuzzleContainer.mcVideoPuzzle.btnConfirm");
    player.wait(1s);
    EXPECT_THAT(game.platform().device().openedUrls,
                testing::ElementsAre(testing::EndsWith("solution-2-1.html")));
    player.tap("mcHintContainer.but");
    player.tap(player.control("skipbtn"));
    player.tap("telescope");
    // The skip counts as solving the rings, so the telescope now opens on the sky itself.
    EXPECT_EQ(player["panell"].currentLabel(), "skyView");
}

// The shell gives input back soon after it has sold a hint, and the last ring may be turned before that.
TEST_F(Level2Journey, TheStarsHoldInputUntilTheyAreOutThoughAHintWasJustSold) {
    startNewGame();
    player.tap("stxt.skipbtn");
    player.openDome();
    player.tap("telescope");
    // One turn of the third ring is left out. It follows below, right after the hint is bought.
    player.turnRings({1, 1, 2, 2, 2, 3});
    player.tap(player.control("hint_btn"));
    // Taps the third ring by its place on the stage, 40 units to the left of its reach, so that
    // the turn follows the sale at once.
    game.tapAt(player["sky"].toStage({0, player["sky"].child("reach", 3).x() - 40}));
    ASSERT_EQ(player.step("sky"), 1);
    // Taken after the first hint was sold, so that its price does not enter the comparison at the
    // end.
    const int coins = game.saved().TotalHintCount;
    while (player.isAt(Telescope::kPuzzleScreen)) {
        ASSERT_FALSE(player.takesInput()) << "the stars are still coming out";
        // Steps of 40 ms look at input again and again, so that even a short gap in the lock is
        // noticed.
        game.advance(40ms);
    }
    player.waitForInput();
    EXPECT_EQ(player["panell"].currentLabel(), "skyView");
    player.tap(player.control("hint_btn"));
    player.wait(1s);
    EXPECT_EQ(game.saved().TotalHintCount, coins) << "the hint for the sky view is the way out, for nothing";
}

TEST_F(Level2Journey, WhateverHelpIsPaidForIsSeenOnTheWayToTheExit) {
    startNewGame();
    player.tap("stxt.skipbtn");
    PaidHelpAudit audit(game, player, follower);
    follower.playToExit();
    EXPECT_GT(audit.specialHintsBought(), 3);
    EXPECT_GT(audit.hintsBought(), 5);
}

TEST_F(Level2Journey, TheHintsAloneLeadToTheExitFromWhereverItIsLeft) {
    startNewGame();
    LeaveAnywhere saves(game, player);
    follower.playToExit();
    for (const auto& [key, value] : Map{{"labelname", "zoom51"}, {"tasvar1", 1}, {"tasvar2", 1}}) {
        // These states pass quickly. Finding them among the saves shows that the continued games
        // also begin in the middle of an animation.
        EXPECT_TRUE(saves.includes(key, value)) << key;
    }
    saves.continueEach([](TestGame& continued) {
        // Each continued game is an installation of its own, so the level files have to be served
        // to it again.
        launchAndPlay(continued);
        LevelPlayer returning(continued);
        HintFollower(returning, Level2Player::reactions()).playToExit();
    });
}

}  // namespace
}  // namespace brindlemark
