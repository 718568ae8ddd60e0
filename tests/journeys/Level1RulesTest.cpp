// The first level off its main road: puzzles gone wrong, steps out of order, and games left half-way.
#include "tests/support/CountedStorage.h"
#include "tests/support/Level1Player.h"

namespace brindlemark {
namespace {

using namespace level1;

// Tries the first level with wrong, early, repeated and interrupted actions, and checks steps,
// frames, messages, coins and file writes afterwards. The constructor has already entered the
// level with a full purse, and the tutorial is still open then. `enterSequencePuzzle`,
// `switchScannerOn` and `layScrapsOut` skip the tutorial themselves, so a test does not skip it
// before calling them, while `enterColourPuzzle` leaves that to its caller. Several tests end by
// following the hints to the exit, which shows that the odd order of steps has not led into a dead
// end.
class Level1Rules : public testing::Test {
protected:
    Level1Rules() {
        Map purse = HintFollower::wealth();
        purse.set("dontshow_skipvar", true);
        game.preset(purse);
        game.launchToTitle();
        game.playLevel();
    }

    void enterColourPuzzle() {
        player.tap("mov4");
        player.tap("panell.n4.mc4.mc4a.zoom51");
    }
    void enterSequencePuzzle() {
        player.skipTutorial();
        player.playStudy();
        player.tap("mov10");
        player.tap("panell.n10.mc10.mc10a.zoom52");
    }
    /// Plays the study up to the scan, after the tutorial.
    void switchScannerOn() {
        player.skipTutorial();
        player.takeTornPaper();
        player.takeFile();
        player.takePaperPiece();
        player.mendTornPaper();
        player.switchScannerOn();
    }
    /// Leaves the Torn paper's view open, with its three scraps loose.
    void layScrapsOut() {
        player.skipTutorial();
        player.takeTornPaper();
        player.takeFile();
        player.takePaperPiece();
        player.tapItem(kTornPaper);
        player.dragItem(kPaperPiece, Level1Player::kInnerView);
    }
    /// The frames of the children `prefix`1 and up.
    std::vector<int> frames(std::string_view parent, std::string_view prefix, int count) {
        // The result is in the order of the children's numbers: parent "puz91", prefix "s" and
        // count 4 read s1, s2, s3 and s4.
        std::vector<int> shown;
        for (int n = 1; n <= count; ++n) shown.push_back(player[parent].child(prefix, n).currentFrame());
        return shown;
    }
    // Collects the buttons that stand on frame 2, in ascending order and not in the order of
    // pressing: after 2, 3, 4, 7, 5 the result is 2, 3, 4, 5, 7.
    std::vector<int> pressedButtons() {
        std::vector<int> pressed;
        for (int n = 1; n <= 10; ++n) {
            if (player["puzz1"].child("s", n).currentFrame() == 2) pressed.push_back(n);
        }
        return pressed;
    }
    // A message is told by the frame its clip stands on, and 0 stands for no message on the
    // screen.
    int message() { return player.shows("Mtxt") ? player["Mtxt"].currentFrame() : 0; }
    int coins() { return game.saved().TotalHintCount; }
    void followHintsToExit() {
        HintFollower follower(player, Level1Player::reactions());
        follower.closesSilentViews = true;
        follower.playToExit();
    }

    // The order matters: `storage` wraps `files`, `game` keeps its files through `storage`, and
    // `player` takes `game`. All four exist before the constructor's body starts the game.
    MemoryStorage files;
    CountedStorage storage{files};
    TestGame game{HeadlessOptions{.storage = &storage}};
    Level1Player player{game};
};

TEST_F(Level1Rules, EachColourButtonTurnsItsIndicatorsAndTheyWrapBothWays) {
    player.skipTutorial();
    enterColourPuzzle();
    // Row n - 1 belongs to button n and holds s1 to s4 after a single press from 1, 1, 1, 1. A 2
    // is one step forward and a 10 is one step back past the beginning: button 6 takes s2 from 1
    // to 2 and s4 from 1 to 10.
    const std::vector<int> afterOnePress[] = {{2, 1, 10, 1}, {1, 1, 2, 2},  {1, 2, 1, 1},   {2, 10, 1, 2},
                                              {2, 1, 1, 2},  {1, 2, 1, 10}, {10, 1, 10, 1}, {1, 1, 2, 10}};
    for (int button = 1; button <= 8; ++button) {
        player.pressButtons({button});
        EXPECT_EQ(frames("puz91", "s", 4), afterOnePress[button - 1]) << button;
        // Puts the indicators back to 1, so that the next button is measured from the same start.
        player.tap(player.control("resetbtn"));
    }

    // Button 6 brings s4 to 10, where r4 glows, and s2 to 2, where r2 does not. Button 5 then
    // turns s4 one step on, from 10 round to 1, and the glow goes out.
    player.pressButtons({6});
    EXPECT_TRUE(player["puz91.r4"].glow());
    EXPECT_FALSE(player["puz91.r2"].glow());
    player.pressButtons({5});
    EXPECT_EQ(player["puz91.s4"].currentFrame(), 1);
    EXPECT_FALSE(player["puz91.r4"].glow());

    player.tap("butt");
    player.tap("zoom51");  // the room's marker, which shows from the first visit on
    // Before the view was left, s1 and s2 stood at 2. Back at 1, they show that a half-made
    // setting does not outlast the visit.
    EXPECT_EQ(frames("puz91", "s", 4), std::vector({1, 1, 1, 1}));
}

TEST_F(Level1Rules, TheSequenceStartsOverAfterAWrongPressAndGoesOnAfterAVisit) {
    enterSequencePuzzle();
    // The answer is 2, 3, 4, 7, 5, so the 5 is wrong in fourth place. The buttons come up a little
    // later, hence the wait.
    player.pressButtons({2, 3, 4, 5});
    player.wait(600ms);
    EXPECT_EQ(pressedButtons(), std::vector<int>());

    player.pressButtons({2, 2, 2});  // wrong at the second press, and begun again by the third
    EXPECT_EQ(pressedButtons(), std::vector({2}));
    player.wait(600ms);
    EXPECT_EQ(pressedButtons(), std::vector<int>())
        << "the wrong press lets every button up, the right one too";

    // No button is down now, yet the 2 that began the entry still counts, so 3 is right as the
    // second press. What is shown and what has been entered are separate.
    player.pressButtons({3});
    player.tap(player.control("downbtn"));
    player.tap("zoom52");
    EXPECT_EQ(pressedButtons(), std::vector<int>());
    player.pressButtons({4, 7});
    player.wait(600ms);
    EXPECT_EQ(pressedButtons(), std::vector({4, 7})) << "both are right, for the entry went on from s3";

    player.tap(player.control("resetbtn"));
    EXPECT_EQ(pressedButtons(), std::vector<int>());
    // From the first place on, 4, 7 and 5 are wrong, and each leaves the entry at its beginning.
    // Then 2, 3, 4 and 7 are right, which leaves the step at 0 with one press to go.
    player.pressButtons({4, 7, 5, 2, 3, 4, 7});
    EXPECT_EQ(player.step("puzzle10"), 0);
    player.pressButtons({5});
    game.leaveAndContinue();  // before the hand-over, which the solved screen then makes up for
    player.tap("panell.n10.mc10.mc10a.obj10");
}

// Input stays open for the hand-over: a press meanwhile is judged, and is wrong, for the answer has ended.
TEST_F(Level1Rules, APressWhileTheDrawerIsHandedOverIsJudgedAndTheDrawerOpensAllTheSame) {
    enterSequencePuzzle();
    player.pressButtons({2, 3, 4, 7, 5});
    EXPECT_EQ(player.step("puzzle10"), 1);
    // Counted after the answer is complete, so that the difference below comes from the press of 9
    // alone.
    const int clicks = game.platform().audio().timesPlayed("puzzle_1");
    player.pressButtons({9});
    EXPECT_EQ(game.platform().audio().timesPlayed("puzzle_1"), clicks + 1);
    EXPECT_EQ(pressedButtons(), std::vector({2, 3, 4, 5, 7, 9}));

    player.waitUntil([&] { return player.shows("panell"); });
    EXPECT_TRUE(player.isAt("main2"));
    EXPECT_EQ(player["panell"].currentLabel(), "a10");
    player.tap("panell.n10.mc10.mc10a.obj10");
}

// The entry lasts as long as the game it was made in: a new game of the level, begun without leaving it,
// starts the sequence from its first button.
TEST_F(Level1Rules, ANewGameOfTheLevelStartsTheSequenceAfresh) {
    enterSequencePuzzle();
    player.pressButtons({2, 3, 4, 7, 5});
    player.waitUntil([&] { return player.shows("panell"); });
    // Jumps straight to the congratulation screen, since the rest of the level has no bearing on
    // the entry.
    game.level().gameMc().gotoAndStop(levelState::kCong);
    game.advance(3s);
    game.platform().tap((*game.level().mcGameCong())["reward.box.claim"]);
    // The button for another game is tapped after the claimed reward has run its course and
    // `nextstop` is cleared.
    game.waitUntil([&] { return !game.shell().congratulation.nextstop(); });
    game.platform().tap((*game.level().mcGameCong())["moveX.playagnbtn1"]);
    game.platform().tap(game.level().gameMc()["imc.instUI.nxtbtn"]);

    enterSequencePuzzle();
    player.pressButtons({2, 3, 4, 7, 5});
    // The step is reached with exactly five presses, so the first 2 was judged as a first press
    // and not as one that follows the finished answer.
    EXPECT_EQ(player.step("puzzle10"), 1);
}

TEST_F(Level1Rules, ASkipOpensTheDrawerAndIsFreeOnlyInTheTutorial) {
    // The balance is compared twice: unchanged after the skip in the tutorial, and 25 lower after
    // the one that follows it.
    const int before = coins();
    player.readTutorial();
    enterColourPuzzle();
    while (player.shows("Tut1.btnclose") && !HasFailure()) player.tap("Tut1.btnclose");
    player.tap(player.control("skipbtn"));
    player.tap("panell.n4.mc4.mc4a.oc1");
    EXPECT_EQ(coins(), before);
    EXPECT_FALSE(player.shows("Tut1"));

    // The tutorial is ended here by its own skip button and the confirmation, so the next puzzle
    // is outside it.
    player.tap("tutorial.skip");
    player.tap("tutorial.yesbtn");
    player.close();
    player.takeTornPaper();
    player.takePaperPiece();
    player.mendTornPaper();
    player.switchScannerOn();
    player.scanCard();
    player.tap("main2");
    player.tap("mov10");
    player.tap("panell.n10.mc10.mc10a.zoom52");
    player.tap(player.control("skipbtn"));
    player.tap("panell.n10.mc10.mc10a.obj10");
    EXPECT_EQ(coins(), before - 25);
}

TEST_F(Level1Rules, ACardThatWasClosedWhileItMovedDoesNotEndALaterLock) {
    player.skipTutorial();
    player.takeTornPaper();
    player.takeFile();
    player.takePaperPiece();
    player.mendTornPaper();
    player.tap("mov2");
    player.tap("panell.n2.mc2.mc2a.a1");
    player.tap(player.control("hint_btn"));
    player.tap("mcHintContainer.but");
    // The hint card has been closed, but its animation must still be running here. Had it ended
    // already, there would be no late ending to disturb the next lock.
    ASSERT_TRUE(player["mcHintContainer.hintani"].isPlaying());

    // The task card takes input for itself. If the end of the old hint card released that lock,
    // input would come back while `taskcompl` was still on the screen, which the last check would
    // notice.
    player.tap(player.control("taskl"));
    player.waitForInput();
    EXPECT_FALSE(player.shows("taskcompl"));
}

TEST_F(Level1Rules, TheStudyDoorIsSeenToOpenBeforeItCanBeGoneThrough) {
    switchScannerOn();
    player.tap("mov5");
    player.dragItem(kAccessCard, "panell.n5.mc5.mc5a");
    // The view closes first and the door opens behind it, so the checks that follow fall into the
    // time when the door is moving.
    player.waitUntil([&] { return !player.shows("panell"); });

    EXPECT_TRUE(player["mc5"].isPlaying());
    EXPECT_FALSE(player.takesInput()) << "a tap on the door while it opens goes nowhere";
    EXPECT_FALSE(player.shows("main2"));
    // The step is taken when the door has come to rest, together with the way through. Until then
    // it stays at 0.
    EXPECT_EQ(player.step("puzzle12"), 0);
    player.waitUntil([&] { return !player["mc5"].isPlaying(); });
    EXPECT_EQ(player["mc5"].currentLabel(), "a2");
    EXPECT_TRUE(player.shows("main2"));
    EXPECT_EQ(player.step("puzzle12"), 1);
    EXPECT_TRUE(player.isAt("main1"));
}

TEST_F(Level1Rules, AScrapFitsOnlyItsOwnGapAndIsNotSavedAlone) {
    layScrapsOut();
    for (const char* wrongGap : {"panell.mc.zm9.hit1", "panell.mc.zm9.hit3"}) {
        player.waitForInput();
        // Read anew in each round, after input has come back, so that it is the scrap's place at
        // rest.
        const Point home = player["panell.mc.zm9.h2"].position();
        player.drag("panell.mc.zm9.h2", wrongGap);
        EXPECT_TRUE(player.shows("panell.mc.zm9.h2"));
        EXPECT_EQ(player["panell.mc.zm9.h2"].position(), home);
    }
    player.drag("panell.mc.zm9.h2", "panell.mc.zm9.hit2");
    EXPECT_FALSE(player.shows("panell.mc.zm9.h2"));
    // Tapping the paper again builds its view anew. The scrap is loose once more, since one placed
    // scrap is not a step that is kept.
    player.tapItem(kTornPaper);
    EXPECT_TRUE(player.shows("panell.mc.zm9.h2"));
}

TEST_F(Level1Rules, TheTerminalAndTheScannerSayWhatIsMissing) {
    player.skipTutorial();
    player.tap("mov5");
    player.dragItem(kAccessCard, "panell.n5.mc5.mc5a");
    EXPECT_EQ(message(), 8);
    player.close();

    player.tap("mov2");
    player.dragItem(kAccessCard, Level1Player::kStudyTerminal);
    // A refused item goes back to the strip and is not used up.
    EXPECT_TRUE(player.slotOf(kAccessCard));
    player.tap("panell.n2.mc2.mc2a.a1");
    player.tap("panell.n2.mc2.mc2a.objtext");
    EXPECT_EQ(message(), 2);
    player.tap("panell.n2.lock1");
    EXPECT_EQ(message(), 5);
    player.setDials(Level1Player::kStudyTerminal, {4, 4, 3, 2});
    player.tap("panell.n2.lock1");
    // The step stays at 1, where the tests that read the code first see it go to 4.
    EXPECT_EQ(player.step("puzzle2"), 1) << "a guessed code opens nothing";
}

TEST_F(Level1Rules, ACodeReadOffTheLooseScrapsLeavesThePaperToBeMended) {
    layScrapsOut();
    player.close();
    player.switchScannerOn();
    // Reading the loose scraps is enough to unlock the terminal, so the step reaches 4 while the
    // paper is still unmended in the strip. The hints then have to cope with that order up to the
    // exit.
    EXPECT_EQ(player.step("puzzle2"), 4);
    EXPECT_TRUE(player.slotOf(kTornPaper));
    followHintsToExit();
}

TEST_F(Level1Rules, ABoxOpenedEarlyLeavesTheTerminalWithinReach) {
    player.skipTutorial();
    player.playStudy();
    player.takePaperAndBox();
    player.tap("mov8");
    player.tap(Level1Player::kRecordsTerminal);
    // The terminal has been looked at but not unlocked. Opening the box must not take the way to
    // it, `mov8`, off the screen, for it is still needed.
    player.close();
    player.openBox();
    EXPECT_TRUE(player.shows("mov8"));

    player.readClockClues();
    player.unlockRecordsTerminal();
    EXPECT_FALSE(player.shows("mov8"));
}

TEST_F(Level1Rules, TheExitDoorOpensOnThroughARefresh) {
    enterSequencePuzzle();
    player.pressButtons({2, 3, 4, 7, 5});
    player.waitUntil([&] { return player.shows("panell"); });
    player.close();
    player.tap("mov11");
    player.tap(Level1Player::kExitLock);
    player.setDials(Level1Player::kExitLock, {4, 2, 3, 5});
    player.tap("panell.n11.lock1");
    // Past its first frame the door is moving. Opening and closing another view now refreshes the
    // room in the middle of that animation, and the level has to reach its end all the same.
    player.waitUntil([&] { return player["door"].currentFrame() > 1; });
    player.tap("mov7");
    player.close();
    player.waitUntil([&] { return player.isAt(levelState::kCong); });
}

TEST_F(Level1Rules, HintsAreBoughtUnderTheirKeys) {
    player.skipTutorial();
    // The follower buys what it needs on the way, so the list below is the outcome of a whole run
    // and not of single purchases.
    followHintsToExit();
    // Each is the level's number and the key. The three locks' cards come with the colour puzzle's.
    for (const char* bought :
         {"12",   "13",   "14",   "15",   "16",   "17",   "18",   "19",   "110",  "111",    "1101",
          "1103", "1104", "1105", "1106", "1107", "1108", "1109", "1203", "1205", "120067", "120069"}) {
        EXPECT_TRUE(game.saved().ZSarrShownHint.contains(bought)) << bought;
    }
    // The 22 keys are paid for as 20 at 5 coins and 2 at 10, which makes 120. The sum also catches
    // a purchase that is missing from the list or was charged twice.
    EXPECT_EQ(coins(), HintFollower::wealth().get("TotalHintCount").asInt().value() - 20 * 5 - 2 * 10);
}

TEST_F(Level1Rules, TheStudysSpecialHintMarksItsOwnHotspotsThatAreLeft) {
    player.skipTutorial();
    player.takeTornPaper();
    const int before = coins();
    player.tap(player.control("s_hint"));
    // A marker is `placed` when its clip shows, and `marked` when the animation inside it shows as
    // well. Markers 1 and 3 are placed but unmarked. The loop goes on to 6 to prove that the sixth
    // is absent.
    std::vector<int> placed, marked;
    for (int marker = 1; marker <= 6; ++marker) {
        const std::string path = "BGHintpath_mc.mcHintVis" + std::to_string(marker);
        if (player.shows(path)) placed.push_back(marker);
        if (player.shows(path + ".MHintani_mc1")) marked.push_back(marker);
    }
    EXPECT_EQ(placed, std::vector({1, 2, 3, 4, 5}))
        << "one for each hotspot of the study, and none for the passage";
    EXPECT_EQ(marked, std::vector({2, 4, 5})) << "the torn paper is taken, and the first hotspot never shows";
    EXPECT_LT(coins(), before);
}

TEST_F(Level1Rules, TheSpecialHintOfAFinishedStudyIsRefusedAndCostsNothing) {
    player.skipTutorial();
    player.playStudy();
    player.tap("main1");
    const int before = coins();
    // The refused tap is still heard, exactly once, which proves that the button was reached and
    // did not merely ignore the tap.
    const int taps = game.platform().audio().timesPlayed("Marrowsnd");
    player.tap(player.control("s_hint"));
    EXPECT_FALSE(player.shows("BGHintpath_mc"));
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(game.platform().audio().timesPlayed("Marrowsnd"), taps + 1);
    EXPECT_TRUE(player.isAt("main1"));
}

// Views and refreshes set many a step to what it already holds. That is no progress, and writes no file.
TEST_F(Level1Rules, ALookAgainWritesNoFile) {
    // The first look may rightly write, as it can take a step, so it is left uncounted. The pause
    // after it lets late writes land before the count begins, and the second pause catches those
    // of the second look.
    const auto writesOfSecondLook = [&](const std::function<void()>& look) {
        look();
        player.wait(1s);
        const int before = storage.writes;
        look();
        player.wait(1s);
        return storage.writes - before;
    };
    const auto readPaper = [&] {
        player.tapItem(kPaper);
        player.close();
    };
    switchScannerOn();
    player.scanCard();
    player.tap("main2");
    player.takePaperAndBox();
    EXPECT_EQ(writesOfSecondLook([&] {
                  player.tap("mov7");
                  player.close();
              }),
              0)
        << "the clocks";
    EXPECT_EQ(writesOfSecondLook(readPaper), 0) << "the paper";

    player.tap("main1");
    // The same paper is read again in another room, because entering the study refreshes it with
    // steps that are already taken.
    EXPECT_EQ(writesOfSecondLook(readPaper), 0) << "the study, refreshed after the scan";
}

}  // namespace
}  // namespace brindlemark
