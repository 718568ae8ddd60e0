// The start-up chain, and what a deactivation does to it.
#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/Folders.h"
#include "tests/support/TestGame.h"

namespace brindlemark {
namespace {

using testing::HasSubstr;

// The checks sit just inside and just past each change of state. Splash is still up at 4900 ms and
// gives way at 5000 ms.
TEST(StartUp, KeepsItsTimesAndStartsTheMusicWithTheFirstScreen) {
    TestGame game;
    game.launch();
    game.advance(4900ms);
    EXPECT_EQ(game.state(), ShellState::Splash);
    game.advance(100ms);
    // The loop counts through the enumerators, so those from Declaration up to Preloader must stay
    // consecutive and in the order they are shown. Each has one second.
    for (int step = static_cast<int>(ShellState::Declaration); step < static_cast<int>(ShellState::Preloader);
         ++step) {
        EXPECT_EQ(static_cast<int>(game.state()), step);
        game.advance(1s);
    }
    // Preloader still stands without music at 800 ms. At 900 ms LangBg and the loop arrive
    // together.
    game.advance(800ms);
    EXPECT_EQ(game.state(), ShellState::Preloader);
    EXPECT_EQ(game.platform().audio().loop(), "");
    game.advance(100ms);
    EXPECT_EQ(game.state(), ShellState::LangBg);
    EXPECT_EQ(game.platform().audio().loop(), "bgSnd");
}

TEST(StartUp, DeactivationQuitsEarlyAndOnlyPausesLater) {
    struct Case {
        ShellState state;
        bool quits, savesSwitches;
    };
    // UiPackage and Ganalytics lie on either side of the change: both save the switches, but only
    // the first still quits.
    for (const Case& c : {Case{ShellState::Splash, true, false}, Case{ShellState::Declaration, true, false},
                          Case{ShellState::UiPackage, true, true}, Case{ShellState::Ganalytics, false, true},
                          Case{ShellState::Preloader, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        TestGame game;
        game.preset();
        game.launch();
        game.waitUntil([&] { return game.state() == c.state; });
        game.raise(DeviceEvent::Deactivate);
        EXPECT_EQ(game.platform().device().exited, c.quits);
        EXPECT_EQ(game.stored().has("bgsoundon"), c.savesSwitches);
        // A game that has quit has no start-up left to finish, so the rest concerns the paused
        // cases.
        if (c.quits) continue;

        game.finishStartUp();
        EXPECT_FALSE(game.canTap("start_mc"));
        EXPECT_EQ(game.platform().audio().loop(), "") << "the music waits for the tap";
        game.tap("popupMc");
        EXPECT_FALSE(game.shows("popupMc"));
        EXPECT_EQ(game.platform().audio().loop(), "bgSnd");
    }
}

TEST(StartUp, APackageThatDoesNotLoadEndsTheGameWithItsName) {
    const std::vector<std::string> packages{"Shell.pkg", "RandomUI.pkg", "DesignPanel.pkg", "Device.pkg"};
    for (const std::string& missing : packages) {
        TemporaryFolder folder;
        for (const std::string& file : packages) {
            // Each round fills a fresh folder with three of the four packages, so the name in the
            // exit error can only come from the one left out.
            if (file != missing) std::filesystem::copy(buildFolder() + "/packages/" + file, folder.path());
        }
        HeadlessOptions options;
        options.packageFolder = folder.path();
        TestGame game(options);
        const Owner window;
        game.platform().dialogs().open(window, "windowIcon", [](Clip&) {});
        game.launch();
        game.waitUntil([&] { return game.platform().device().exitError.has_value(); });
        // value_or turns an exit that never came into a failed match instead of an exception.
        EXPECT_THAT(game.platform().device().exitError.value_or(""), HasSubstr(missing));
    }
}

}  // namespace
}  // namespace brindlemark
