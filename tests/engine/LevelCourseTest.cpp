// A level from its hand-over to its end: the record, the pages, the clock, the tasks and the kept symbols.
#include "engine/ui/PlaySymbols.h"
#include "tests/engine/CellarTest.h"

namespace brindlemark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using LevelCourse = CellarTest;

// The level is played twice on one object, the second time without a new hand-over, so whatever
// the first round left behind shows in the closing checks.
TEST_F(LevelCourse, PlaysFromTheInstructionsToTheEndAndAgain) {
    shell.load();
    ASSERT_EQ(state(), "inst");
    tap("imc.instUI.nxtbtn");
    EXPECT_EQ(t.audio().loop(), "MsoundBg1");
    EXPECT_EQ(hud("timeText").text(), "0:0");
    act("tutorial.nobtn");

    act("key");
    act("cog");
    t.drag(slotOf(kKey), clip("chest"));
    settle();
    tap("mov2");
    dialTheCode();
    act("panell.lock1");
    EXPECT_EQ(saved("tasvar1"), Objectives::kPutAway);
    tap("panell.but");

    tap("main2");
    for (const Item item : {kCoin, kCog}) {
        t.tap(slotOf(item));
        act("board");
    }
    EXPECT_EQ(hud("progressbar.Txt").text(), "20%");
    tap("hatch");
    int seconds = 0;
    t.waitUntil([&] {
        // The count is read only until the end page shows, so it may be one tick behind the one
        // that is scored. The score is 4600 less the seconds: 600 seconds give 4000.
        if (state() != "cong") seconds = level().timeCount();
        return state() == "cong";
    });

    ASSERT_EQ(shell.asked.size(), 1);
    EXPECT_THAT(shell.asked[0], testing::AnyOf("completed 99 " + std::to_string(4600 - seconds),
                                               "completed 99 " + std::to_string(4599 - seconds)));
    t.advance(10s);
    EXPECT_TRUE(shell.record.empty());
    EXPECT_TRUE(t.canTap((*level().mcGameCong())["moveX.mcNext"]));

    level().gameMc().gotoAndStop("inst");
    tap("imc.instUI.nxtbtn");
    act("tutorial.nobtn");
    act("key");
    // The cog of the first round is gone, and 5% is the key alone. Had the earlier 20% been
    // carried over, this would show 25%.
    EXPECT_THAT(strip(), ElementsAre(kKey, kCoin));
    EXPECT_EQ(hud("progressbar.Txt").text(), "5%");
}

TEST_F(LevelCourse, ContinuesWhereItWasLeftEvenInMidFlight) {
    continueWith({{"timeCount", 3590}});
    act("key");
    tap("main2");
    t.advance(10s);
    shell.leave();

    shell.load();
    EXPECT_EQ(state(), "main2");
    // 3601 seconds: the minutes run on past 59 and are not folded into hours.
    EXPECT_EQ(hud("timeText").text(), "60:01");
    tap("main1");
    EXPECT_FALSE(clip("key").visible());
    // The cog is left 700 ms into its flight. The five seconds after leaving would let the
    // abandoned flight land and write, if it still ran.
    tap("cog");
    t.advance(700ms);
    shell.leave();
    t.advance(5s);

    shell.load();
    EXPECT_THAT(strip(), ElementsAre(kKey, kCoin));
    act("cog");
    EXPECT_THAT(strip(), ElementsAre(kCog, kKey, kCoin));
    // Five for the key and five for the cog; a cog counted twice would make 15.
    EXPECT_EQ(saved("procount"), 10) << "the cog that was left in mid-flight counts once";
}

TEST_F(LevelCourse, ASecondLevelTakesTheKeptSymbolsOverAndTheFirstFallsSilent) {
    continueWith({{"procount", 60}, {"labelname", "zoom52"}});
    const Clip* firstHud = level().mcGamePlayUI();
    const Map firstRecord = shell.record;
    t.tap(toolbar("hint_btn"));
    t.tap(toolbar("Menu"));
    shell.leave();
    // copy() fixes the record as the first level left it, so a later write into firstRecord shows
    // as a difference at the end.
    const Map asLeft = firstRecord.copy();

    shell.level = 7;
    shell.coins = 12;
    continueWith();
    // This answers the hint that the first level asked for, while the second is already playing.
    // The second must keep its own 12 coins and a bar on frame 1, with nothing of the first
    // level's 60.
    shell.answer(true);
    EXPECT_EQ(level().mcGamePlayUI(), firstHud);
    EXPECT_EQ(hud("tCoin_txt").text(), "12");
    EXPECT_EQ(hud("progressbar").currentFrame(), 1);

    shell.asked.clear();
    t.tap(hud("hint_btn"));
    tap("main2");
    tap("zoom52");
    t.tap(toolbar("Earn_btn"));
    t.advance(5s);
    EXPECT_THAT(shell.asked, ElementsAre("hint 7 1 2", "earn"));
    EXPECT_EQ(firstRecord, asLeft);
}

TEST_F(LevelCourse, ABadRecordStillStartsAndKeepsWhatIsSound) {
    // None of these is taken as a place to resume, whether text or number; each time play starts
    // on main1.
    for (const Value& label : {Value("attic"), Value("cong"), Value("game"), Value("reset"), Value(3)}) {
        continueWith({{"labelname", label},
                      {"timeCount", "soon"},
                      {"procount", 2e9},
                      {"tasvar2", List{2}},
                      {"tutostart1", "yes"},
                      {"cog", -4},
                      {"key", 1},
                      {"invFrameHint", List{0, kKey, 15, "x", 39, 4000, -1, Map(), kCrank}}});
        t.advance(1s);
        EXPECT_EQ(state(), "main1");
        // An unreadable time counts from zero, so one second shows 00:01. Of the list only the key
        // and the crank come through, in their order, before the coin that a fresh level shows
        // too.
        EXPECT_EQ(hud("timeText").text(), "00:01");
        EXPECT_THAT(strip(), ElementsAre(kKey, kCrank, kCoin));
        EXPECT_FALSE(clip("key").visible());
        act("cog");
        EXPECT_EQ(saved("cog"), 1);
        shell.leave();
    }
}

TEST_F(LevelCourse, ASecondHandOverWaitsOnTheTitlePage) {
    continueWith();
    act("key");
    level().messages.MFuntxt(MessagePopup::kWrongCode);
    level().getAccess(shell, shell.bridge, shell.level);
    t.advance(10s);
    ASSERT_EQ(state(), "start");
    // The count stays where the second hand-over found it, although ten more seconds pass on the
    // title page.
    EXPECT_EQ(saved("timeCount"), 1);

    // With progress in the record, playbt does not start the level but offers to continue or to
    // play anew. It is btnPlay that empties the record, not playbt, as hasProgress() shows in the
    // next round.
    tap("playbt");
    tap("sharebtn.MSharepop.btnContinue");
    EXPECT_THAT(strip(), ElementsAre(kKey, kCoin));

    level().getAccess(shell, shell.bridge, shell.level);
    tap("playbt");
    EXPECT_TRUE(level().hasProgress());
    tap("sharebtn.MSharepop.btnPlay");
    EXPECT_EQ(state(), "inst");
    EXPECT_TRUE(shell.record.empty());

    level().getAccess(shell, shell.bridge, shell.level);
    tap("btnCon");
    EXPECT_EQ(state(), "start");
}

TEST_F(LevelCourse, TheClockStandsForTheMenuAndForAPause) {
    continueWith();
    t.advance(2s);
    t.tap(hud("Menu"));
    EXPECT_FALSE(t.canTap((*level().settingMc())["cbtn"]));
    t.advance(10s);
    t.tap((*level().settingMc())["cbtn"]);

    level().removel();
    t.advance(10s);
    tap("main2");
    EXPECT_EQ(state(), "main1");

    level().resumePlay();
    // Resuming twice must not start two clocks. 2 seconds before the menu and 3 after the pause
    // make 5; a second clock would make 8. The two waits of ten seconds count nothing.
    level().resumePlay();
    t.advance(3s);
    EXPECT_EQ(saved("timeCount"), 5);
    tap("main2");
    EXPECT_EQ(state(), "main2");
}

TEST_F(LevelCourse, SoundsFollowTheSwitchesAndThePlace) {
    continueWith();
    tap("mov2");
    t.advance(1s);
    EXPECT_FLOAT_EQ(t.audio().loopVolume(), 0.3f);
    tap("panell.but");
    t.advance(1s);
    EXPECT_FLOAT_EQ(t.audio().loopVolume(), 1);

    // The switches change without the level being told. gamesound() has to read the music switch
    // again, and both effects have to ask as they are played.
    shell.music = shell.effects = false;
    t.audio().played.clear();
    level().gamesound();
    level().sounds.playsoundk("fix");
    act("key");
    EXPECT_EQ(t.audio().loop(), "");
    EXPECT_THAT(t.audio().played, IsEmpty());
}

TEST_F(LevelCourse, ProgressSlowsNearTheEndAndStopsAtFull) {
    continueWith({{"procount", 85}});
    // 85 + 5 = 90, and from there each step adds 3: 93, 96, 99, 102. The text is capped at 100%
    // while the record keeps 102.
    for (const char* shown : {"90%", "93%", "96%", "99%", "100%"}) {
        level().progress.NProgresscheck();
        EXPECT_EQ(hud("progressbar.Txt").text(), shown);
    }
    EXPECT_EQ(saved("procount"), 102);
}

TEST_F(LevelCourse, EachLanguagePutsThePercentSignOnItsOwnSide) {
    continueWith({{"procount", 35}});
    const std::pair<const char*, const char*> cases[] = {
        {"english", "35%"}, {"turkish", "%35"}, {"arabic", "35\u066A"}, {"german", "35\u00A0%"}};
    for (const auto& [language, shown] : cases) {
        t.stage().setLanguage(*languageNumber(language));
        EXPECT_EQ(hud("progressbar.Txt").text(), shown) << language;
    }
}

TEST_F(LevelCourse, ATaskIsTickedThenTheNextIsNamed) {
    continueWith();
    const auto objective = [&] { return clip("taskcompl.txt.txt").text(); };
    t.tap(hud("taskl"));
    t.advance(1500ms);
    EXPECT_EQ(clip("taskcompl").x(), 890);
    EXPECT_EQ(objective(), "Open the safe.");
    settle();

    level().tasks.complete(level().tasks.tasvar1);
    // This looks 2900 ms after the tick begins and then at 3100 ms: the text passes from the
    // finished task to the next about three seconds in.
    t.advance(2900ms);
    EXPECT_EQ(clip("taskcompl").x(), 884);
    EXPECT_EQ(objective(), "Objective complete");
    t.advance(200ms);
    EXPECT_EQ(objective(), "Climb out through the hatch.");
    settle();
    level().funActionTaskCompleted();
    EXPECT_FALSE(locked());

    // Nothing of the panel is left to unlock input in the middle of what comes next.
    tap("key");
    t.advance(1200ms);
    EXPECT_TRUE(locked());
}

// The first tick's timer still tells the shell after two seconds, and its answer acknowledges both tasks.
TEST_F(LevelCourse, ASecondRaiseLeavesTheFirstOnesTimersRunning) {
    continueWith();
    level().tasks.complete(level().tasks.tasvar1);
    t.advance(1500ms);
    level().tasks.complete(level().tasks.tasvar2);
    // 1500 + 1600 ms put this 3.1 seconds after the first raise but only 1.6 after the second,
    // whose own two-second timer is still to come.
    t.advance(1600ms);
    EXPECT_EQ(saved("tasvar1"), Objectives::kAcknowledged);
    EXPECT_EQ(saved("tasvar2"), Objectives::kAcknowledged);
    t.waitUntil([&] { return state() == "cong"; });
    EXPECT_THAT(shell.asked, testing::Contains(testing::StartsWith("completed 99 ")).Times(1));
}

TEST_F(LevelCourse, EveryOtherWayToTheEndEndsItOnce) {
    const std::function<void()> ways[] = {
        [&] {
            continueWith({{"tasvar2", 2}});
        },
        [&] {
            continueWith({{"labelname", "main2"}, {"puzzle", 1}});
            tap("hatch");
        },
        [&] {
            // The end is called for when the transition has barely started, and the two must not
            // each report it.
            continueWith();
            level().finish.startlevel_comps();
            level().finish.stoplevel_comps();
        },
        [&] {
            continueWith();
            t.tap(hud("Menu"));
            settle();
            t.tap((*level().settingMc())["gskip_btn"]);
            shell.answer(true);
        },
        [&] {
            continueWith();
            // The exit task's timers are already running when the skip is granted, so two endings
            // compete and only one may report.
            level().tasks.complete(level().tasks.tasvar2);
            level().finish.levelskipfun();
            shell.answer(true);
        },
    };
    for (const auto& way : ways) {
        shell.asked.clear();
        way();
        t.advance(10s);
        EXPECT_THAT(shell.asked, testing::Contains(testing::StartsWith("completed 99 ")).Times(1));
        EXPECT_TRUE(t.canTap((*level().mcGameCong())["moveX.mcNext"]));
        EXPECT_TRUE(shell.record.empty());
        shell.leave();
    }
}

// The shell does nothing with these calls, but a level must make each where it belongs.
TEST_F(LevelCourse, TheShellHearsOfTheTitlePageOfEachGrantedHintAndOfTheEnd) {
    shell.level = 7;
    continueWith();
    EXPECT_THAT(shell.told, ElementsAre("overlays"));
    // The refused hint leaves nothing but its request. The granted one is followed by "cloud 7",
    // which therefore appears once for two requests.
    t.tap(hud("hint_btn"));
    shell.answer(false);
    t.tap(hud("hint_btn"));
    shell.answer(true);
    level().finish.levelskipfun();
    shell.answer(true);
    EXPECT_THAT(shell.told, ElementsAre("overlays", "hint 7 1 2", "hint 7 1 2", "cloud 7", "skipLevel",
                                        "clear", testing::StartsWith("completed 7 ")));
}

// The transition is played where it stands, and costs no time, not even across a pause: a level that
// reaches it on the last second of five stars keeps them.
TEST_F(LevelCourse, TheEndTransitionCountsNoTime) {
    // 600 is the last second worth five stars and scores 4600 - 600 = 4000. One second counted in
    // the transition or the pause would give 3999 and four stars.
    continueWith({{"timeCount", 600}});
    Clip& transition = level().finish.transition();
    level().finish.startlevel_comps();
    EXPECT_FALSE(transition.visible());
    EXPECT_TRUE(locked());
    t.advance(1500ms);
    pause();
    t.advance(5s);
    resume();
    t.waitUntil([&] { return state() == "cong"; });
    EXPECT_THAT(shell.asked, ElementsAre("completed 99 4000"));
    EXPECT_EQ(level().scoreValue(), 4000);
    EXPECT_EQ((*level().mcGameCong())["scorepan.score1"].text(), "4000");
    EXPECT_EQ(shell.starCount, 5);
}

// The exit task is acknowledged behind the pause popup: the level ends only once the player is back.
TEST_F(LevelCourse, ALevelPausedAsItEndsEndsOnTheReturn) {
    continueWith();
    level().tasks.complete(level().tasks.tasvar2);
    t.advance(2500ms);
    pause();
    t.advance(1min);
    EXPECT_EQ(saved("tasvar2"), Objectives::kAcknowledged);
    EXPECT_EQ(state(), "main1");
    EXPECT_THAT(shell.asked, IsEmpty());

    resume();
    t.waitUntil([&] { return state() == "cong"; });
    EXPECT_THAT(shell.asked, ElementsAre(testing::StartsWith("completed 99 ")));
}

TEST(LevelRating, StarsFallWithTheTimeAndEndAtNone) {
    // The bounds 600, 900 and 1200 still belong to the better rating. One second past 1200 drops
    // from three stars straight to none.
    const std::pair<int, int> ratings[] = {{0, 5},   {600, 5},  {601, 4}, {900, 4},
                                           {901, 3}, {1200, 3}, {1201, 0}};
    for (const auto& [seconds, stars] : ratings) EXPECT_EQ(LevelFinish::starCount(seconds), stars) << seconds;
}

TEST_F(LevelCourse, ATickThatWasCutShortIsFinishedOnContinuing) {
    // A saved 1 is a finished task whose tick was not seen through. Loading it carries the tick on
    // to kPutAway; for the exit task, below, it carries on to the end page.
    continueWith({{"tasvar1", 1}});
    settle();
    EXPECT_EQ(saved("tasvar1"), Objectives::kPutAway);
    shell.leave();
    continueWith({{"tasvar1", 3}, {"tasvar2", 1}});
    t.waitUntil([&] { return state() == "cong"; });
}

TEST_F(LevelCourse, RunsAloneWithItsOwnRecordAndFreeHelp) {
    const auto runAlone = [&] {
        shell.place().runAlone(99, [&](SymbolSpace& library, LevelHost& host) -> LevelBridge& {
            shell.bridge.setRootAccess(host);
            definePlaySymbols(library, shell.bridge);
            return shell.bridge;
        });
        EXPECT_EQ(state(), "add");
        t.advance();
    };
    runAlone();
    tap("playbt");
    tap("imc.instUI.nxtbtn");
    act("tutorial.nobtn");
    // When the level runs alone none of these reaches the shell, as the empty list at the end
    // shows, and the hint path appears without an answer being given.
    for (const char* button : {"store", "walk_btn", "pause_btn", "hint_btn"}) t.tap(hud(button));
    EXPECT_TRUE(clip("BGHintpath_mc").visible());
    EXPECT_EQ(t.audio().loop(), "MsoundBg1");
    act("key");
    t.raise(DeviceEvent::Deactivate);
    shell.leave();

    // The second run has to find the key in the level's own stored record, which the replay
    // further down then empties.
    runAlone();
    tap("btnCon");
    EXPECT_THAT(strip(), ElementsAre(kKey, kCoin));
    level().tasks.complete(level().tasks.tasvar2);
    t.waitUntil([&] { return state() == "cong"; });
    t.tap((*level().mcGameCong())["moveX.playagnbtn1"]);
    EXPECT_EQ(state(), "start");
    EXPECT_EQ(t.storage().readObject("NRandom_99"), Value(Map()));
    EXPECT_THAT(shell.asked, IsEmpty());
}

TEST_F(LevelCourse, AReplayEmptiesTheRecordAndStopsTheClock) {
    continueWith({{"key", 1}, {"timeCount", 30}});
    level().finish.playagnfn();
    // A clock left running would have counted to 3 by now.
    t.advance(3s);
    EXPECT_EQ(state(), "start");
    EXPECT_FALSE(level().hasProgress() || shell.record.has("key"));
    EXPECT_EQ(level().timeCount(), 0);
}

}  // namespace
}  // namespace brindlemark
