// A level whose end falls while the exit panel or a pause popup lies over it ends only when the player can
// see it: at once once the cover goes, or, after "Leave", as the level is entered again.
#include <gmock/gmock.h>

#include "levels/level2/Telescope.h"
#include "tests/support/Level1Player.h"
#include "tests/support/Level2Player.h"

namespace brindlemark {
namespace {

enum class Cover { ExitPanel, PausePopup, TapToContinue };
enum class Then { Stay, Leave };

struct Way {
    int level;
    Cover cover;
    Then then;
};

std::string describe(const Way& way) {
    static const char* const covers[] = {"the exit panel", "the pause popup", "the tap to continue"};
    return "level " + std::to_string(way.level) + " behind " + covers[static_cast<int>(way.cover)] +
           (way.then == Then::Leave ? ", left" : ", stayed");
}

/// One game, played up to a level's end.
class Ending {
public:
    void startLevel(int number) {
        Map keys = HintFollower::wealth();
        keys.set("lastEntryNo", number);
        game.preset(keys);
        game.serveLevels();
        game.launchToTitle();
        game.playLevel();
    }
    /// Plays the level up to the last move, which sets off its end.
    void playUpToItsEnd(int number) {
        startLevel(number);
        if (number == 1) {
            first.skipTutorial();
            first.playStudy();
            first.takePaperAndBox();
            first.readClockClues();
            first.unlockRecordsTerminal();
            first.openBox();
            first.takeCluePaper();
            first.combineCluePapers();
            first.unlockExit();
        } else {
            second.tap("stxt.skipbtn");
            second.openDoor();
        }
    }

    void putUp(Cover cover) {
        switch (cover) {
            case Cover::ExitPanel:
                return game.raise(DeviceEvent::BackKey);
            case Cover::PausePopup:
                return game.shell().lifecycle.pauseGame();
            case Cover::TapToContinue:
                return game.raise(DeviceEvent::Deactivate);
        }
    }
    void takeAway(Cover cover) {
        const char* const buttons[] = {"exit_panel.mv2.enter_inside", "popupMc1.continu", "popupMc"};
        game.tap(buttons[static_cast<int>(cover)]);
    }

    bool isComplete(int number) { return game.saved().completed.has("Game" + std::to_string(number)); }
    LevelContainer* level() { return game.shell().hostedLevel.gamecontainer(); }
    bool showsResult() { return level() && level()->isAt(levelState::kCong); }
    void waitForTheChest() {
        game.waitUntil([&] { return showsResult(); });
        game.waitUntil([&] { return !!game.platform().canTap(chest()); });
    }
    Clip& chest() { return (*level()->mcGameCong())["reward.box.claim"]; }

    /// A minute behind the cover: nothing of the end is seen or heard, and the clock stands still.
    void expectNothingOfTheEndBehindIt(int number) {
        game.advance(10s);
        const int seconds = level()->timeCount();
        game.advance(1min);
        EXPECT_FALSE(showsResult());
        EXPECT_FALSE(isComplete(number));
        EXPECT_EQ(level()->timeCount(), seconds);
        EXPECT_EQ(game.platform().audio().timesPlayed("congg_1"), 0);
    }

    TestGame game;
    Level1Player first{game};
    Level2Player second{game};
};

TEST(CoveredEnd, WaitsForTheCoverAndAfterLeavingForTheNextEntry) {
    const Way ways[] = {
        {1, Cover::ExitPanel, Then::Stay},  {1, Cover::ExitPanel, Then::Leave},
        {1, Cover::PausePopup, Then::Stay}, {1, Cover::TapToContinue, Then::Stay},
        {2, Cover::ExitPanel, Then::Stay},  {2, Cover::ExitPanel, Then::Leave},
        {2, Cover::PausePopup, Then::Stay},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(describe(way));
        Ending run;
        run.playUpToItsEnd(way.level);
        run.putUp(way.cover);
        run.expectNothingOfTheEndBehindIt(way.level);

        if (way.then == Then::Stay) {
            run.takeAway(way.cover);
        } else {
            run.game.tap("exit_panel.mv2.exit_btn");
            EXPECT_EQ(run.game.state(), ShellState::Title);
            EXPECT_FALSE(run.isComplete(way.level));
            run.game.enterLevel();
        }
        run.waitForTheChest();
        EXPECT_TRUE(run.isComplete(way.level));
    }
}

// The level's own ways to its end wait too: the first level's records room ends a continued game whose exit
// stands open a second after it is shown, and the second level's film may be under way as the panel comes.
TEST(CoveredEnd, NoOtherWayToTheEndGoesOnBehindACover) {
    {
        SCOPED_TRACE("a game killed as its exit opened, continued and paused at once");
        Ending run;
        run.playUpToItsEnd(1);
        run.first.waitUntil([&] { return run.first.step("tasvar2") == 1; });
        run.game.restart();
        run.game.launchToTitle();
        run.game.enterLevel();
        ASSERT_TRUE(run.first.isAt("main2"));
        run.putUp(Cover::PausePopup);
        run.expectNothingOfTheEndBehindIt(1);
        run.takeAway(Cover::PausePopup);
        run.waitForTheChest();
    }
    {
        SCOPED_TRACE("the film under way");
        Ending run;
        run.playUpToItsEnd(2);
        run.second.waitUntil([&] { return run.second.shows("level_comp.level_comp1"); });
        run.putUp(Cover::ExitPanel);
        run.expectNothingOfTheEndBehindIt(2);
        run.game.tap("exit_panel.mv2.exit_btn");
        run.game.enterLevel();
        run.waitForTheChest();
    }
}

}  // namespace
}  // namespace brindlemark
