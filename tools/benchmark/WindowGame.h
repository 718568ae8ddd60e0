// The game as it ships, in its window and on the real clock, with a stopwatch on every press and every frame.
#pragma once

#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/services/StandInServices.h"
#include "shell/GameShell.h"
#include "tests/support/CountedStorage.h"
#include "tests/support/Folders.h"
#include "tests/support/PlayedGame.h"
#include "tools/benchmark/Samples.h"
#include "tools/local-server/LocalServer.h"

namespace brindlemark {

class WindowGame : public PlayedGame {
public:
    /// A new installation, with a server of its own.
    WindowGame();

    /// While it is set, presses and frames are sampled.
    bool inPlay = false;
    /// While it is set, the clock jumps over each sleep. Everything is still drawn.
    bool hurried = false;
    /// From the moment that a press or a release is made until its picture is shown, for those that have one.
    Samples presses;
    /// The turns of the main loop, whether or not they drew: each holds up the next picture.
    Samples frames;

    /// False when there is no display.
    bool launch();
    GameShell& shell() { return shell_; }
    bool hostsLevel() const { return shell_.hostedLevel.gamecontainer() != nullptr; }
    /// The real time from the start of the turn that opened the loading page to the end of the turn that
    /// handed the level over.
    Time handOver() const { return handOver_; }
    /// The writes of files in the storage folder so far.
    int filesWritten() const { return storage_.writes; }
    Platform& platform() { return platform_; }

    /// Lets time pass until `condition` holds. An error when it never does.
    void waitFor(std::string_view what, const std::function<bool()>& condition);
    /// Waits until `path` below `root` can be tapped and has come to rest, and taps it.
    void tap(const Clip& root, std::string_view path);
    void tap(std::string_view path) { tap(shell_.timeline.root(), path); }

    LevelContainer& level() override;
    StageStack& stages() override { return desktop_.stages(); }
    void advance(Time time) override;
    void tapAt(Point point) override;
    void dragAlong(Point from, Point to) override;

private:
    using Clock = std::chrono::steady_clock;

    bool turn(Time longestSleep);
    void press(Point point);
    void send(PointerAction action, Point point);

    TemporaryFolder data_;
    LocalServer server_;
    const Settings settings_;
    DesktopPlatform desktop_;
    CountedStorage storage_;
    Platform platform_;
    FolderStorage accounts_;
    StandInServices services_;
    GameShell shell_;

    /// How long the last wait ran over. A real finger would not have waited for the game.
    Time overrun_{};
    std::string lastPressed_;
    Clock::time_point loadingSince_;
    Time handOver_{};
};

}  // namespace brindlemark
