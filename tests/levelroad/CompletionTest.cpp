// A level's end: what is recorded, the chest, the stars and the panel's buttons.
#include "tests/levelroad/Road.h"

namespace brindlemark {
namespace {

using testing::ElementsAre;

// Plays a level to its end and checks what the end page shows and what the saved game keeps. A
// test continues a level at its hatch, finishes it, and then either claims the chest or waits for
// the stars, because the star row fills over time and the next button stays blocked meanwhile.
// Giving a level a claimed chest takes the claim out of the way, so the stars come without a tap.
// Some tests jump straight to the end page instead of finishing, which leaves the level's clock
// unused.
Map chestClaimed(int level) {
    return {{"completed", Map{{"Rew" + std::to_string(level), true}}}};
}

// Polls until nextstop() is false; until then the star row may be incomplete, so litStars would
// count too few.
void waitForStars(Road& game) {
    game.waitUntil([&] { return !game.shell().congratulation.nextstop(); });
}

// The chest ignores taps while it is still shut, so the game first runs for the given time. Pass a
// shorter one only when the chest is already open.
void claimChest(Road& game, Time after = 3s) {
    game.advance(after);
    game.tap(game.result("reward.box.claim"));
    waitForStars(game);
}

// Frame 1 is an unlit star and frame 2 a lit one, so each clip adds its frame minus one: three
// stars on frame 2 and the rest on frame 1 give 3.
int litStars(Road& game) {
    int lit = 0;
    for (int star = 1; star <= kMostStars; ++star)
        lit += game.result("star").child("s", star).currentFrame() - 1;
    return lit;
}

/// Does what a granted level skip does.
void skipLevel(Road& game) {
    // The flag is set before the jump, so that it already stands when the end page opens; it is
    // what tells a skip from a level that was played.
    game.saved().levelComplete.set(true);
    game.level().gameMc().gotoAndStop(levelState::kCong);
}

TEST(Completion, TheTimeDecidesStarsAndScore) {
    struct Case {
        int seconds, stars;
        const char* time;
        const char* score;
    };
    // The neighbours 600 and 601, and 1200 and 1201, pin the last second that still earns a star
    // count. With five stars the score is 11323 less the seconds: 65 gives 11258 and 600 gives
    // 10723. With four it is 8939 less the seconds, so 601 gives 8338. At 9000 the subtraction
    // would fall below zero, and 0 is shown.
    for (const Case& played :
         {Case{65, 5, "1:05", "11258"}, Case{600, 5, "10:00", "10723"}, Case{601, 4, "10:01", "8338"},
          Case{900, 4, "15:00", "8039"}, Case{1200, 3, "20:00", "5345"}, Case{1201, 2, "20:01", "7738"},
          Case{9000, 2, "150:00", "0"}}) {
        SCOPED_TRACE(played.seconds);
        Road game;
        game.continueAtHatch(2, chestClaimed(2), played.seconds);
        game.finishLevel();
        // Checked before any time passes: the player must not move on while the stars are still
        // being given.
        EXPECT_FALSE(game.platform().canTap(game.result("moveX.mcNext")));
        waitForStars(game);
        EXPECT_EQ(litStars(game), played.stars);
        EXPECT_EQ(game.platform().audio().timesPlayed("starfix"), played.stars);
        // The list is indexed by level number, so level 2's stars are at index 2.
        EXPECT_EQ(game.stored().get("StarArray1").asList()->at(2), played.stars);
        EXPECT_EQ(game.result("timeText").text(), played.time);
        EXPECT_EQ(game.result("scorepan.score1").text(), played.score);
    }
}

// The record is read straight after the finish, with no time advanced, so a write that is put off
// until later would fail here.
TEST(Completion, ItIsOnFileAtOnceAndEarlierLevelsLoseTheirPackages) {
    Road game;
    // Signed in beforehand, so that the score can reach the game services.
    game.platform().gameServices().signedIn = true;
    for (const int level : {3, 4}) game.files().write(packageFile(level), toBytes("a package"));
    game.continueAtHatch(7, {{"DeleteCheckArray", List{3, 7}}, {"completed", Map{{"Game3", true}}}});
    game.finishLevel();

    const Map file = game.stored();
    EXPECT_EQ(file.get("completed"), (Map{{"Game3", true}, {"Game7", true}}));
    EXPECT_EQ(file.get("lastEntryNo"), 8);
    EXPECT_TRUE(file.get("NLevelOpenedArr").asList()->contains(8));
    EXPECT_TRUE(game.storedProgress(7).empty());
    EXPECT_EQ(game.saved().LearderValue, 2);
    // Level 3 is listed and was completed earlier, so its package goes. Level 4 is not on the
    // list, and level 7 is listed but is the one being played, so both stay.
    EXPECT_TRUE(!game.isStored(3) && game.isStored(4) && game.isStored(7));
    EXPECT_THAT(game.platform().analytics().summary("LEVELS_END"), ElementsAre("LEVELS_END 7"));
    EXPECT_THAT(game.platform().gameServices().scores, testing::Contains(2));
}

TEST(Completion, ItsEndIsLoggedOnceItsSoundsHaveStarted) {
    struct Listening : RecordingAnalytics {
        explicit Listening(const RecordingAudio& heard) : audio(heard) { initialise(); }
        void log(const AnalyticsEvent& event) override {
            // The copy is taken before the event is passed on, and holds just the sounds that were
            // started before the log call.
            if (event.name == "LEVELS_END") heardByThen = audio.played;
            RecordingAnalytics::log(event);
        }
        const RecordingAudio& audio;
        std::vector<std::string> heardByThen;
    };
    Road game;
    Listening analytics(game.platform().audio());
    game.continueAtHatch(7);
    game.platform().platform().analytics = &analytics;
    // Cleared after the level has loaded, so that a Trumpet found later can only come from the
    // finish.
    game.platform().audio().played.clear();
    game.finishLevel();
    EXPECT_THAT(analytics.heardByThen, testing::Contains("Trumpet"));
}

// The purse starts at 20 and the chest holds 12, so 32 means one payment; a second one would show
// as 44.
TEST(Completion, TheChestPaysOnceAndNextLoadsTheNextLevel) {
    Road game;
    game.continueAtHatch(2, {{"SpentCount", List{"", 0, 125}}, {"TotalHintCount", 20}});
    // Level 3 must be available before the next button is tapped, or there would be nothing to
    // load.
    game.publish(3);
    game.finishLevel();
    game.tap(game.result("reward.box.claim"));  // too early: it is still shut
    game.advance(5s);
    EXPECT_EQ(game.result("reward.box.coina.ctxt").text(), "12");
    EXPECT_EQ(game.shell().wallet.coins(), 20);
    game.tap(game.result("reward.box.claim"));
    // A second tap on the chest shortly after the first, which must not pay again.
    claimChest(game, 300ms);

    EXPECT_EQ(game.result("starText").text(), "32");
    EXPECT_EQ(game.stored().get("TotalHintCount"), 32);
    EXPECT_TRUE(game.stored().get("completed").asMap()->has("Rew2"));
    // The 125 coins spent in level 2 are reported once and then the counter is emptied, so that a
    // replay does not report them again.
    EXPECT_EQ(game.saved().SpentCount.at(2), 0);
    EXPECT_THAT(game.platform().analytics().summary("COINS_SPENT"), ElementsAre("COINS_SPENT 125_in_L2"));
    EXPECT_EQ(game.platform().audio().loop(), "congg_1");

    game.tap(game.result("moveX.mcNext"));
    game.waitForLevel();
    EXPECT_EQ(game.saved().ssst, 3);
    EXPECT_TRUE(game.level().isAt(levelState::kInst));
    EXPECT_TRUE(game.storedProgress(2).empty());
}

// Level 4 is the control: it has a chest but neither prompt. On the other two the prompt must wait
// for the claim, and the purse ends at 55 on all three.
TEST(Completion, PromptsFollowTheChestOnTheirLevels) {
    for (const int level : {3, 4, 10}) {
        Road game;
        game.continueAtHatch(level);
        game.finishLevel();
        EXPECT_FALSE(game.shows("loginpopup") || game.shows("rateuspanel"));
        claimChest(game);
        EXPECT_EQ(game.shows("loginpopup"), level == 3) << level;
        EXPECT_EQ(game.shows("rateuspanel"), level == 10) << level;
        EXPECT_EQ(game.shell().wallet.coins(), 55);
    }
}

TEST(Completion, TheLastLevelHasNoChestAndNoNext) {
    Road game;
    game.continueAtHatch(totalLevels, {{"fpromo1", 14}});
    game.finishLevel();
    waitForStars(game);
    EXPECT_FALSE(game.result("moveX.mcNext").visible() || game.shows("rateuspanel"));
    EXPECT_TRUE(game.platform().canTap(game.result("moveX.nmoreg")));
    // There is no level after this one, so the entry number stays where it is instead of moving up
    // by one.
    EXPECT_EQ(game.saved().lastEntryNo, totalLevels);

    game.tap(game.result("promo1"));
    // The stored index 14 picks the address, and the tap then leaves the index at 1.
    EXPECT_THAT(game.platform().device().openedUrls, ElementsAre(game.settings.newpromarr[14]));
    EXPECT_EQ(game.saved().fpromo1, 1U);
    game.tap(game.result("moveX.Home_btn"));
    EXPECT_EQ(game.state(), ShellState::SelectionLevel);
}

TEST(Completion, LeavingWhileTheChestWaitsBlocksNothingAndKeepsTheChest) {
    Road game;
    game.continueAtHatch(2);
    game.finishLevel();
    game.advance(3s);
    // The player leaves with the chest open but unclaimed. The taps that follow would miss their
    // targets if something of the end page still covered the screen.
    game.leaveByBackKey();
    game.advance(3s);
    game.tap("levelbtn");
    game.tap(game.screen("fbtarvo"));
    EXPECT_EQ(game.platform().device().openedUrls.size(), 1);

    game.tap(game.tile(2));
    game.waitForLevel();
    // Jumps to the end page again; the chest must still be there because it was never claimed.
    game.level().gameMc().gotoAndStop(levelState::kCong);
    claimChest(game);
    EXPECT_EQ(game.shell().wallet.coins(), 55);
}

TEST(Completion, ASkipEarnsNothingAndDoesNotSpoilTheNextTry) {
    Road game;
    game.continueAtHatch(2, {{"StarArray1", List{0, 0, 3}}});
    skipLevel(game);
    EXPECT_TRUE(game.saved().isCompleted(2));
    EXPECT_EQ(game.result("scorepan.score1").text(), "0");
    EXPECT_EQ(litStars(game), 1);
    // The skip lights one star on the page, but the better result of 3 from before is kept.
    EXPECT_EQ(game.saved().StarArray1.at(2), 3);

    game.tap(game.result("moveX.playagnbtn1"));
    EXPECT_TRUE(game.level().isAt(levelState::kInst));
    EXPECT_EQ(game.stored().get("lastEntryNo"), 2);
    // The same jump as in skipLevel, but without setting the flag. Had the flag survived from the
    // skip, this try would again show one star and a score of 0. With no seconds on the clock the
    // score is the full 11323.
    game.level().gameMc().gotoAndStop(levelState::kCong);
    claimChest(game);
    EXPECT_EQ(litStars(game), 5);
    EXPECT_EQ(game.result("scorepan.score1").text(), "11323");
}

}  // namespace
}  // namespace brindlemark
