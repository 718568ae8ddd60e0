// The real GameShell on the headless platform. Elements are named by their path from the shell's timeline.
//
//     TestGame game;
//     game.preset({{"NewTotalKeyCount", 10}});
//     game.launchToTitle();
//     game.tap("levelbtn");
#pragma once

#include <memory>

#include "engine/contract/LevelContainer.h"
#include "shell/GameShell.h"
#include "tests/support/PlayedGame.h"
#include "tests/support/TestPlatform.h"

namespace brindlemark {

class TestGame : public PlayedGame {
public:
    using Caller = std::source_location;

    /// Without storage in `options`, it has `files()`.
    explicit TestGame(HeadlessOptions options = {});

    /// The next launch takes these.
    Settings settings;

    /// Saves a main record with these keys, as of a player who is past the first launch: the language is
    /// chosen, the first-run question answered with "expert", and no daily reward is due.
    void preset(const Map& keys = {});
    /// Starts the shell, and leaves it at the splash.
    void launch();
    /// Lets the start-up chain run, up to the title or the language screen.
    void finishStartUp();
    /// Launches, goes through the language screen if it comes, and waits out the title's entrance. Without a
    /// saved game it presets one.
    void launchToTitle();
    /// From the title, taps Play and waits for the hand-over of the level `lastEntryNo`. A new game then
    /// stands at its instructions, and a saved one in its room.
    LevelContainer& enterLevel();
    /// The same, going on past the instructions.
    LevelContainer& playLevel();
    /// For a test that launches very often: the next launch shares the application's packages with others.
    void preloadPackages();
    /// Makes the fake network offer the build's level packages.
    void serveLevels();
    /// Ends the run without warning, and makes a new platform on the same storage. Launch again after it.
    void restart();
    /// Sends the game to the background, where it saves, and comes back to it.
    void pauseAndGoOn();
    /// Sends the game to the background, ends the run, starts another, and continues the level.
    void leaveAndContinue();

    /// It is there before the launch, so that a test can prepare it.
    TestPlatform& platform() { return *platform_; }
    GameShell& shell() { return *shell_; }
    SavedState& saved() { return shell_->saved; }
    LevelContainer& level() override;
    StageStack& stages() override { return platform_->stages(); }
    MemoryStorage& files() { return files_; }
    /// The record in that file now; empty when there is none.
    Map stored(std::string_view file = MainRecord::kFile);

    ShellState state() { return shell_->timeline.state(); }
    Clip& operator[](std::string_view path) { return shell_->timeline[path]; }
    /// False too for an element that does not exist.
    bool shows(std::string_view path);
    testing::AssertionResult canTap(std::string_view path) { return platform_->canTap((*this)[path]); }
    void tap(std::string_view path, Caller caller = Caller::current()) {
        platform_->tap((*this)[path], caller);
    }
    void tapAt(Point point) override { platform_->tap(point); }
    void dragAlong(Point from, Point to) override { platform_->drag(from, to); }
    void advance(Time time) override { platform_->advance(time); }
    void waitUntil(const std::function<bool()>& condition, Caller caller = Caller::current());
    void raise(DeviceEvent event) { platform_->raise(event); }

private:
    MemoryStorage files_;
    HeadlessOptions options_;
    std::unique_ptr<TestPlatform> platform_;
    std::unique_ptr<GameShell> shell_;
};

}  // namespace brindlemark
