// The loading page, the hand-over, the language change inside a level, the ways to leave, and the price that
// paid help shows in a hosted level.
#include <algorithm>

#include "tests/levelroad/Road.h"
#include "tests/support/TestSources.h"

namespace brindlemark {
namespace {

using testing::ElementsAre;

// Follows a level from the loading page into the shell that hosts it and out again, including
// language changes and paid help inside it. The loading tests give the package a chosen delay and
// look at the page shortly before and after a limit. The leaving tests continue a level at its
// hatch, in room "main2", take one of the ways out, and compare the landing page, the music and
// the stored record. Many call the shell directly, to bring about an order of events that taps
// alone would not give.
void startSlowDownload(Road& game, Time duration) {
    game.presetAt(2);
    game.publish(2, duration);
    game.launchToTitle();
    game.tap("start_mc");
}

TEST(Loading, ThePackagedLevelLoadsWithoutANetworkOnceTheBarHasRunThrough) {
    Road game;
    game.launchToTitle();
    game.tap("start_mc");
    // The bar needs about four seconds even when nothing is downloaded: at 3.9 the level is not
    // yet hosted, at 4.2 it is.
    game.advance(3900ms);
    EXPECT_FALSE(game.hosts());
    game.advance(300ms);
    EXPECT_TRUE(game.level().isAt(levelState::kInst));
    // The first level comes with the game, so its package must never be requested.
    EXPECT_EQ(game.platform().http().timesAsked("NRandom"), 0);
}

TEST(Loading, ASlowDownloadMovesTheBarAndBringsTheNoteAndThenThePageIsGone) {
    Road game;
    startSlowDownload(game, 40s);
    // One second short of the limit for the note, which appears between 29 and 31 seconds. The bar
    // is then near frame 50, and the board moves along with it.
    game.advance(29s);
    EXPECT_NEAR(game["loading.LoaderBar3"].currentFrame(), 50, 1);
    EXPECT_EQ(game["loading.board"].currentFrame(), game["loading.LoaderBar3"].currentFrame());
    EXPECT_FALSE(game.shows("loading.weak"));
    game.advance(2s);
    EXPECT_TRUE(game.shows("loading.weak"));

    game.waitForLevel();
    // Looks at each child of the page, so that an element added later is covered too.
    for (const ClipPtr& element : game["loading"].children())
        EXPECT_FALSE(element->visible()) << element->path();
    EXPECT_THAT(game.platform().analytics().summary("LEVELS"), ElementsAre("LEVELS_START 2"));
}

TEST(Loading, AFailureKeepsTheWeakNetworkNoteAndTheBarUntilTheNextEntry) {
    Road game;
    game.presetAt(2);
    // The error comes after 35 seconds, when the weak network note is already up, so the page must
    // show the note and the failure together.
    game.platform().http().route(game.settings.srcUrl + packageFile(2), {.status = 500, .delay = 35s});
    game.launchToTitle();
    game.tap("start_mc");
    game.advance(40s);
    for (const char* shown : {"loading.txtInfo1", "loading.refresBtn", "loading.weak", "loading.LoaderBar3"})
        EXPECT_TRUE(game.shows(shown)) << shown;
    EXPECT_FALSE(game.shows("loading.loadTxt"));

    game.tap("loading.LHomebtn");
    game.advance(1s);
    // Checked right after the tap, before time passes: the new entry must start with a clean page,
    // whatever the last one left.
    game.tap(game.tile(2));
    EXPECT_FALSE(game.shows("loading.weak") || game.shows("loading.txtInfo1"));
}

TEST(Loading, TheWayHomeIsTakenEvenAfterTheGameReturnedToThePageMeanwhile) {
    Road game;
    startSlowDownload(game, 10s);
    game.tap("loading.LHomebtn");
    // Leaves the page and comes back while the way home, which takes a moment, is still pending.
    // The return must not cancel it.
    game.shell().timeline.goTo(ShellState::Title);
    game.shell().timeline.goTo(ShellState::GamePage);
    game.advance(1s);
    EXPECT_EQ(game.state(), ShellState::SelectionLevel);
}

TEST(Loading, ALoadThatEndsAfterThePageWasLeftIsNotHandedOver) {
    Road game;
    startSlowDownload(game, 2s);
    // Leaves without the home button, so nothing has told the loader to stop; the load ends at two
    // seconds and finds the page gone.
    game.shell().timeline.goTo(ShellState::SelectionLevel);
    game.advance(5s);
    EXPECT_FALSE(game.hosts());
    EXPECT_TRUE(game["MC1"].children().empty());
    EXPECT_EQ(game.state(), ShellState::SelectionLevel);
}

TEST(Loading, HomeAbandonsTheLoadEvenInItsLastMoment) {
    // Level 1 comes with the game and level 2 is downloaded in four seconds, so the tap at 3.9
    // falls just before the end of either.
    for (const int level : {1, 2}) {
        Road game;
        game.presetAt(level);
        game.publish(2, 4s);
        game.launchToTitle();
        game.tap("start_mc");
        game.advance(3900ms);
        game.tap("loading.LHomebtn");
        game.advance(10s);
        EXPECT_EQ(game.state(), ShellState::SelectionLevel);
        EXPECT_FALSE(game.hosts() || game.isStored(level));
        EXPECT_EQ(game.platform().audio().loop(), "bgSnd");
    }
}

TEST(Loading, APackageWithoutALevelFailsAndHomeDeletesIt) {
    const std::string layout = R"(<layout><symbol name="LevelRoot" export="true"/></layout>)";
    const TestSources sources(std::map<std::string, std::string>{{"layouts/root.xml", layout}});
    Road game;
    game.presetAt(2);
    // Signed like a real package, so it passes the check and fails only because no level is found
    // in it.
    game.files().write(packageFile(2), signedPackage(sources.pack(packageName(2))));
    game.launchToTitle();
    game.tap("start_mc");
    // The retry meets the same package and must fail in the same way, leaving no half-built level
    // in MC1.
    game.tap("loading.refresBtn");
    EXPECT_TRUE(game.shows("loading.txtInfo1"));
    EXPECT_TRUE(game["MC1"].children().empty());
    // Going home removes the stored package, so the next entry can fetch another instead of
    // failing on this one for good.
    game.tap("loading.LHomebtn");
    EXPECT_FALSE(game.isStored(2));
}

TEST(Loading, ALevelThatArrivesInTheBackgroundWaitsForTheTap) {
    Road game;
    game.presetProgress(2, 100);
    startSlowDownload(game, 2s);
    game.raise(DeviceEvent::Deactivate);
    // The download ends during these 20 seconds, but the level's clock stays at 100 and no music
    // plays until the player taps. Three seconds after that it reads 103.
    game.advance(20s);
    EXPECT_EQ(game.level().timeCount(), 100);
    EXPECT_EQ(game.platform().audio().loop(), "");
    game.tap("popupMc");
    game.advance(3s);
    EXPECT_EQ(game.level().timeCount(), 103);
}

TEST(Leaving, EachWayOutStoresTheRoomFreesTheLevelAndLandsWhereItShould) {
    const std::pair<std::string, ShellState> ways[] = {{"gHome_btn", ShellState::Title},
                                                       {"gLevel_btn", ShellState::SelectionLevel},
                                                       {"back key", ShellState::Title}};
    for (const auto& [way, landing] : ways) {
        SCOPED_TRACE(way);
        Road game;
        game.continueAtHatch(12);
        // A weak pointer does not keep the clip alive, so it expires only if nothing in the shell
        // still holds the level.
        const std::weak_ptr<Clip> levelClip = game.level().gameMc().shared();
        // Moves from "main2" to "main1", so the stored room proves that the record was written on
        // leaving and is not the preset one.
        game.tap(game.level().gameMc()["main1"]);
        way == "back key" ? game.leaveByBackKey() : game.pressInMenu(way);

        EXPECT_EQ(game.state(), landing);
        EXPECT_TRUE(levelClip.expired());
        EXPECT_EQ(game.storedProgress(12).get("labelname"), "main1");
        EXPECT_EQ(game.platform().audio().loop(), "bgSnd");
        game.advance(3s);
        // From the title Play leads back to the last level; from the level selection its tile
        // does.
        landing == ShellState::Title ? game.tap("start_mc") : game.tap(game.tile(12));
        game.waitForLevel();
        EXPECT_TRUE(game.level().isAt("main1"));
    }
}

TEST(Leaving, TheExitPanelPassesThroughTheScreenThatTheFlagsChoose) {
    Road game;
    game.continueAtHatch(12);
    // Each entry into the level selection adds a 1 to this list, so one more of them shows a visit
    // that is over before the state can be read.
    const auto visitsToTheLevels = [&] {
        return std::ranges::count(game.saved().LevelOpenedArr.get(), Value(1));
    };
    const auto before = visitsToTheLevels();
    game.leaveByBackKey();
    EXPECT_EQ(game.state(), ShellState::Title);
    EXPECT_EQ(visitsToTheLevels(), before + 1) << "the level selection was entered on the way";
}

TEST(Leaving, TheExitPanelClosesTheLevelsPopupsButLeavesTheNoAdvertNoticeAndTheLevelsContactPopup) {
    Road game;
    game.continueAtHatch(12);
    game.shell().shellHost.ContactFun2();
    game.shell().advertSetup.showNoAdvertNotice();
    // Shown directly, without the actions that would normally open them; only their closing
    // matters here.
    for (const char* popup : {"popupMc", "mailpop", "SYNC_POP"}) game[popup].show();
    game.leaveByBackKey();
    ASSERT_EQ(game.state(), ShellState::Title);
    for (const auto& [popup, stays] : {std::pair{"popupMc", false},
                                       {"mailpop", false},
                                       {"SYNC_POP", false},
                                       {"adspanel", true},
                                       {"mailpop1", true}}) {
        EXPECT_EQ(game.shows(popup), stays) << popup;
    }
}

TEST(Leaving, ALevelsOwnWayOutFollowsTheFlagsAsTheyStand) {
    struct Case {
        bool LevelVar, MenuVar;
        ShellState landing;
    };
    // Only MenuVar on its own leads to the title. With both flags or neither the player lands in
    // the level selection.
    for (const Case& c :
         {Case{false, false, ShellState::SelectionLevel}, Case{true, true, ShellState::SelectionLevel},
          Case{false, true, ShellState::Title}}) {
        Road game;
        game.continueAtHatch(12);
        game.shell().hostedLevel.LevelVar = c.LevelVar;
        game.shell().hostedLevel.MenuVar = c.MenuVar;
        // AsLastSet leaves the two flags as they were just set; they decide the landing.
        game.shell().shellHost.MainMenu(LevelHost::Exit::AsLastSet);
        EXPECT_EQ(game.state(), c.landing);
        EXPECT_FALSE(game.hosts());
    }
}

// The main record's copy of the range is written with the range, and serves when the range file is lost.
TEST(Leaving, AGameThatIsKilledKeepsTheStepsTakenInTheLevel) {
    for (const bool rangeIsLost : {false, true}) {
        SCOPED_TRACE(rangeIsLost ? "range file lost" : "range file kept");
        Road game;
        game.presetAt(2);
        // Level 2 belongs to the range 1 to 10 and is filed there as "Game2". The record starts
        // without a key, so the 1 found later comes from the tap.
        game.files().writeObject(
            "File1to10.conf",
            Map{{"Game2", Map{{"saved", "saved"}, {"labelname", "main1"}, {"tutofinish3", true}}}});
        game.publish(2);
        game.launchToTitle();
        game.enterLevel();
        game.waitUntil([&] { return game.level().isAt("main1"); });
        game.tap(game.level().gameMc()["key"]);
        game.advance(3s);
        // Only the range file is damaged, so the progress can then come only from the copy in the
        // main record.
        if (rangeIsLost) game.files().write("File1to10.conf", toBytes("damaged"));
        // The level is not left first, so nothing that is stored on the way out can help.
        game.restart();
        game.launchToTitle();
        const Map progress = game.shell().levelRecords.recordOf(2);
        EXPECT_EQ(progress.get("key"), 1);
        EXPECT_EQ(progress.get("saved"), "saved");
    }
}

// What a level keeps is what is stored, unless the level stores another record later in the same event.
TEST(Leaving, TheRecordThatALevelKeepsIsTheOneStored) {
    Road game;
    game.continueAtHatch(2);
    LevelHost& host = game.shell().shellHost;
    const Map kept{{"saved", "saved"}, {"labelname", "main1"}, {"key", 7}};
    host.keepProgress(kept);
    // The record is not written within the call but shortly after, once the event is over.
    game.advance(100ms);
    EXPECT_EQ(game.storedProgress(2), kept);
    // Both copies must agree: the range file and the one inside the main record.
    EXPECT_EQ(game.stored().get("Object1to10").asMap().value_or(Map()).get("Game2"), kept);

    host.keepProgress(kept);
    // Comes later in the same event as keepProgress(), so the empty record wins and the kept one
    // must not be written over it.
    host.storeData1({});
    game.advance(100ms);
    EXPECT_TRUE(game.storedProgress(2).empty());
}

TEST(Leaving, RestartEmptiesTheRecordAndLoadsTheLevelAgain) {
    Road game;
    game.continueAtHatch(2);
    game.pressInMenu("ResetBtn");
    game.waitForLevel();
    // Back at the instructions and not in "main2", since the emptied record has no room to
    // continue in.
    EXPECT_TRUE(game.level().isAt(levelState::kInst));
    EXPECT_TRUE(game.storedProgress(2).empty());
}

TEST(Leaving, ALevelThatWasLeftNeverActsAgain) {
    Road game;
    game.continueAtHatch(2);
    game.tap(game.level().gameMc()["hatch"]);  // its end is on the way
    // More work is started while the level's end is pending, so that several things are under way
    // when the player leaves.
    game.shell().shellHost.TaskcompletedFun();
    game.shell().shellHost.EarnPanelFun();
    game.raise(DeviceEvent::BackKey);
    game.tap("exit_panel.mv2.exit_btn");
    // Long enough for all of it to take effect if it were still alive. The level must stay
    // uncompleted and the title music must keep playing.
    game.advance(10s);
    EXPECT_FALSE(game.saved().isCompleted(2));
    EXPECT_EQ(game.storedProgress(2).get("labelname"), "main2");
    EXPECT_EQ(game.platform().audio().loop(), "bgSnd");
}

TEST(Leaving, ACloudCopyAdoptedInsideALevelKeepsBothLevelsApart) {
    Road game;
    game.continueAtHatch(2);
    const Map cloudProgress{{"saved", "saved"}, {"labelname", "main1"}};
    // The copy names level 7 as the current one while level 2 is being played. The finish must be
    // credited to level 2, and level 7 must keep the room that the copy brought.
    game.shell().savedGame.adopt(
        {{"tcoin", 40}, {"ssst", 7}, {"Object1to10", Map{{"Game7", cloudProgress}}}});
    game.finishLevel();
    game.leaveByBackKey();
    EXPECT_TRUE(game.saved().isCompleted(2));
    EXPECT_FALSE(game.saved().isCompleted(7));
    EXPECT_EQ(game.storedProgress(7).get("labelname"), "main1");
}

// A charge closes the help panels of the level as its price starts to fall, and again as it lands. Only
// from the fourth level on is the price shown.
TEST(HelpInALevel, TheFallingPriceClosesTheHelpPanelsAtBothEndsAndShowsFromTheFourthLevel) {
    for (const int level : {2, 7}) {
        SCOPED_TRACE(level);
        Road game;
        game.continueAtHatch(level, {{"TotalHintCount", 100}, {"dontshow_hintvar2", true}});
        PaidHelp& help = game.shell().paidHelp;
        const auto openSkipPanel = [&] {
            help.deductSkipPuzzleCoins([](bool) {}, level, 1);
            ASSERT_TRUE(help.isOpen(HelpKind::PuzzleSkip));
        };
        Clip& price = (*game.level().mcGamePlayUI())["num_text"];
        const bool priced = level > 3;

        openSkipPanel();
        // Costs 5 of the 100 coins. They are taken at once, before the price has begun to fall,
        // and the open skip panel closes in the same moment.
        help.deductHintPuzzleCoins([](bool) {}, level, 3, 0);
        EXPECT_FALSE(help.isOpen(HelpKind::PuzzleSkip));
        EXPECT_EQ(game.stored().get("TotalHintCount"), 95);
        EXPECT_EQ(price["txt"].text(), priced ? "5" : "");

        game.advance(500ms);
        // Halfway through, the price has left its resting place at 0. In level 2 it stays there.
        EXPECT_EQ(price.y() > 0, priced) << "it drops past the purse";
        // Opened again during the fall, so that the closing at the landing can be seen apart from
        // the first one.
        openSkipPanel();
        game.advance(600ms);
        // At 1.1 seconds the price has landed and closed the panel again. In level 2 nothing
        // falls, so the panel stays open.
        EXPECT_NE(help.isOpen(HelpKind::PuzzleSkip), priced);
        if (!priced) continue;
        EXPECT_TRUE(price.visible());
        EXPECT_EQ(price.y(), 0) << "it rests above the stage again";
        EXPECT_FLOAT_EQ(price.alpha(), 0.5F);
    }
}

TEST(LanguageInALevel, ItLeadsThroughTheLevelsTitlePageBackIntoTheRoomAsOftenAsAsked) {
    Road game;
    game.continueAtHatch(2);
    // Twice, because something left over from the first change would show only in the second.
    for (const int language : {3, 5}) {
        game.pressInMenu("language");
        // The level is hidden while the panel is open.
        EXPECT_FALSE(game.level().gameMc().isShown());
        game.tap("Lmc.languagepanel_mc1.l" + std::to_string(language));
        game.tap("Lmc.languagepanel_mc1.Titlecontinue");
        EXPECT_TRUE(game.level().isAt(levelState::kStart));
        // On this visit the title page offers only its continue button; the play button must not
        // be reachable.
        EXPECT_FALSE(game.platform().canTap(game.level().gameMc()["playbt"]));
        game.tap(game.level().gameMc()["titilebtn.MtitileMc.btncontinue"]);
        EXPECT_TRUE(game.level().isAt("main2"));
        EXPECT_EQ(game.platform().stage().language(), language);
    }
    EXPECT_EQ(game.platform().analytics().summary("LANGUAGE").size(), 2);
    game.pressInMenu("gLevel_btn");
    // The language panel must leave nothing behind that covers the level selection.
    EXPECT_TRUE(game.platform().canTap(game.tile(2)));
}

}  // namespace
}  // namespace brindlemark
