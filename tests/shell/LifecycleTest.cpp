// Pausing, resuming and leaving while a level is hosted.
#include "engine/contract/LevelContainer.h"
#include "tests/support/TestGame.h"

namespace brindlemark {
namespace {

// Each test starts thirty seconds into the first level, so the clock is already running when
// something stops it.
class InALevel : public testing::Test {
protected:
    InALevel() {
        game.launchToTitle();
        game.playLevel();
        game.advance(30s);
    }

    // Returns the growth of the level's count while the given time passes, so the result does not
    // depend on the thirty seconds before it. The call itself moves the game on.
    int secondsCountedIn(Time time) {
        const int before = game.level().timeCount();
        game.advance(time);
        return game.level().timeCount() - before;
    }
    double frameRate() { return game.platform().stage().frameRate(); }
    const std::string& music() { return game.platform().audio().loop(); }
    Value storedLevel() { return game.stored("File1to10.conf").get("Game1"); }

    TestGame game;
};

TEST_F(InALevel, TheBackgroundSavesItAndHoldsItUntilTheTap) {
    // The level is already paused when the background comes, and the event comes twice. The pause
    // popup has to give way to popupMc, and the second event must not disturb what the first one
    // saved.
    game.shell().lifecycle.pauseGame();
    game.raise(DeviceEvent::Deactivate);
    game.raise(DeviceEvent::Deactivate);
    EXPECT_FALSE(game.shows("popupMc1"));
    EXPECT_LT(frameRate(), 1);
    EXPECT_EQ(storedLevel(), game.level().record());
    EXPECT_TRUE(game.stored().has("PROGRESS_COUNT"));

    game.raise(DeviceEvent::Activate);
    EXPECT_EQ(frameRate(), 24);
    // Coming back restores the frame rate but not the level: clock and music wait for the tap on
    // the popup.
    EXPECT_EQ(secondsCountedIn(5s), 0);
    EXPECT_EQ(music(), "");

    game.tap("popupMc");
    EXPECT_EQ(music(), "MsoundBg1");
    game.shell().lifecycle.continueFun();
    EXPECT_EQ(secondsCountedIn(5s), 5) << "resuming twice must not start two clocks";
}

TEST_F(InALevel, ThePausePopupStopsTheClockAndItsButtonStartsIt) {
    game.shell().lifecycle.pauseGame();
    EXPECT_EQ(secondsCountedIn(5s), 0);
    game.tap("popupMc1.continu");
    EXPECT_EQ(frameRate(), 24);
    EXPECT_EQ(secondsCountedIn(5s), 5);
}

TEST_F(InALevel, LeavingItPausedEndsOnALiveTitle) {
    game.shell().lifecycle.pauseGame();
    game.raise(DeviceEvent::BackKey);
    // From a level, the exit button leads to the title and does not leave the app. The pause must
    // not go along: the title needs its frame rate, its own music and buttons that answer.
    game.tap("exit_panel.mv2.exit_btn");
    EXPECT_FALSE(game.platform().device().exited);
    ASSERT_EQ(game.state(), ShellState::Title);
    EXPECT_EQ(frameRate(), 24);
    EXPECT_EQ(music(), "bgSnd");
    EXPECT_TRUE(game.canTap("start_mc"));
}

TEST_F(InALevel, TheExitPanelSaysHowLittleIsLeftFromThirtyPercent) {
    // The message names what is left, so 30 gives 70% and 99 gives 1%. Below 30, at 100 and for a
    // text that is no number, frame 2 is shown without a figure.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"29", ""}, {"30", "70%"}, {"99", "1%"}, {"100", ""}, {"soon", ""}};
    for (const auto& [progress, left] : cases) {
        (*game.level().mcGamePlayUI())["progressbar.Txt"].setValue("percent", progress);
        game.raise(DeviceEvent::BackKey);
        Clip& message = game["exit_panel.mv2.mc"];
        ASSERT_EQ(message.currentFrame(), left.empty() ? 2 : 3) << progress;
        if (!left.empty()) {
            EXPECT_EQ(message["mc.progress_text"].text(), left);
        }
        // Closes the panel, so that the back key opens it afresh with the next value.
        game.tap("exit_panel.mv2.enter_inside");
    }

    // Where the sign stands is the language's choice.
    game.platform().stage().setLanguage(*languageNumber("turkish"));
    (*game.level().mcGamePlayUI())["progressbar.Txt"].setValue("percent", 35);
    game.raise(DeviceEvent::BackKey);
    EXPECT_EQ(game["exit_panel.mv2.mc.mc.progress_text"].text(), "%65");
}

}  // namespace
}  // namespace brindlemark
