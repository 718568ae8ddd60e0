// The badge, the update button and the new-game bar.
#include <gmock/gmock.h>

#include "tests/support/TestGame.h"
#include "tests/support/TestSources.h"

namespace brindlemark {
namespace {

using testing::ElementsAre;

/// Runs the start-up to just before the title, so that a test can say what the servers have told the game.
void launchWithLevelsDone(TestGame& game, int completed) {
    game.preset({{"LearderValue", completed}});
    game.launch();
    game.waitUntil([&] { return game.state() == ShellState::Preloader; });
}

void openSettings(TestGame& game) {
    game.tap("setting_mc1");
    game.advance(1s);
}

TEST(Notices, OnlyAHigherNumberIsAnUpdateAndTheTitleTellsOfItFromThreeLevels) {
    struct Case {
        const char* published;
        int completed;
        bool update, titleBadge;
    };
    // The installed version is 2.5. 10 is higher as a number, 2.50 is equal, and 3.0.1, 1e308 and
    // the empty text do not count as versions. With two levels completed, 2.6 is an update in the
    // settings, but the title shows neither badge nor news button.
    for (const Case& c :
         {Case{"10", 3, true, true}, Case{"2.6", 2, true, false}, Case{"2.50", 3, false, false},
          Case{"3.0.1", 3, false, false}, Case{"1e308", 3, false, false}, Case{"", 3, false, false}}) {
        SCOPED_TRACE(c.published);
        TestGame game;
        game.settings.CurrentVer = "2.5";
        launchWithLevelsDone(game, c.completed);
        // The version is set by hand between the preloader and the title, so the title already
        // finds it when it decides on its badge. The four seconds then lead to the title.
        game.shell().updateChecker.version1 = c.published;
        game.advance(4s);
        EXPECT_EQ(game.shows("newsbtn"), c.completed >= 3);
        EXPECT_EQ(game.shows("exm"), c.titleBadge);

        openSettings(game);
        EXPECT_EQ(game.shows("settingPanels.exm"), c.update);
        game.tap("settingPanels.S3");
        game.tap("settingPanels.updatemc");
        EXPECT_EQ(game["settingPanels.updtxt"].currentFrame(), c.update ? 2 : 1);
        // The update button opens the page only when there is an update. Otherwise the tap has no
        // effect, and the text stays on frame 1.
        EXPECT_EQ(game.platform().device().openedUrls.size(), c.update ? 1U : 0U);
    }
}

TEST(Notices, ANewGameIsBadgedUntilThePlayerHasLookedAtIt) {
    const std::string layout = R"(<layout><symbol name="newgame1" export="true"/></layout>)";
    // The package holds just the icon symbol. It is handed to graphicsLoaded1() below as if a
    // download had brought it.
    const TestSources icon({std::pair{"layouts/icon.xml", layout}});
    TestGame game;
    launchWithLevelsDone(game, 3);
    game.shell().updateChecker.newgameavailable = "YES";
    game.shell().updateChecker.newvar = "lighthouse";
    game.shell().promotion.newGamelaunchLink = "https://store.example.org/lighthouse";
    game.shell().promotion.graphicsLoaded1(icon.open());
    game.advance(4s);
    EXPECT_TRUE(game.shows("exm"));

    openSettings(game);
    game.tap("settingPanels.S3");
    EXPECT_TRUE(game.shows("settingPanels.gamebar.ic.newgame1"));
    // The bar for the new game takes the place of the contact buttons. Tapping it opens the link,
    // clears the badge and brings the contact buttons back.
    EXPECT_FALSE(game.canTap("settingPanels.reach.mailtarvo"));
    game.tap("settingPanels.gamebar.N1");
    EXPECT_THAT(game.platform().device().openedUrls, ElementsAre("https://store.example.org/lighthouse"));
    EXPECT_FALSE(game.shows("exm"));
    EXPECT_TRUE(game.canTap("settingPanels.reach.mailtarvo"));
    game.tap("settingPanels.S1");
    EXPECT_FALSE(game.shows("settingPanels.exm"));
}

TEST(Notices, LookingAtANewGameCompletesNoLevel) {
    TestGame game;
    game.preset({{"LearderValue", 3}, {"SessionNumber", 5}});
    game.platform().http().serveFolder(game.settings.server, buildFolder() + "/content");
    // The new game is announced under the name Game7, which has the form of a level's key. Marking
    // it as looked at must not make level 7 count as completed.
    game.platform().http().route(game.settings.versionStorage + "verxml/",
                                 {.body = R"(<versions><NewGame available="YES" var1="Game7"/></versions>)"});
    game.launchToTitle();
    openSettings(game);
    game.tap("settingPanels.S3");
    game.tap("settingPanels.gamebar.N1");
    EXPECT_FALSE(game.saved().isCompleted(7));
    EXPECT_FALSE(game.shell().notices.hasNotice());
}

}  // namespace
}  // namespace brindlemark
