// The platform in a window, and the main loop: it sleeps until a timer, an event or a socket wakes it, does
// what is due, and draws what changed.
#pragma once

#include <chrono>
#include <string>

#include "platform/Platform.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DeviceDialogs.h"
#include "platform/desktop/FolderClaim.h"
#include "platform/desktop/FolderStorage.h"
#include "platform/desktop/GameWindow.h"
#include "platform/desktop/MixerAudio.h"
#include "platform/desktop/StageStack.h"
#include "platform/desktop/WindowEvents.h"
#include "platform/package/PackageLoader.h"

namespace brindlemark {

struct DesktopOptions {
    std::string title;
    std::string publicKey;
    /// Without it, `brindlemark` in the user's data folder.
    std::string storageFolder;
};

/// What one turn of the main loop did.
struct TurnReport {
    Time work;  ///< from waking until all was done and shown
    bool drew;
};

class DesktopPlatform {
public:
    explicit DesktopPlatform(const DesktopOptions& options);

    Platform& platform() { return platform_; }
    StageStack& stages() { return stages_; }
    DeviceDialogs& dialogs() { return dialogs_; }
    DeviceEvents& device() { return device_; }

    /// Runs until the device is told to exit, and returns the exit code.
    int run();

    // For a program that plays the game, and so turns the main loop by itself.

    /// In place of `run`. False when the window could not be opened, or another game uses the storage folder.
    bool prepare();
    /// Sleeps until something is due, but no longer than `longestSleep`, and then does all that is due.
    TurnReport turn(Time longestSleep);
    /// Puts the clock forward by the time that `turn` would sleep.
    void skipSleep(Time longestSleep);
    /// The event takes the same way as the mouse's.
    void inject(PointerAction action, Point onStage) { events_.inject(action, onStage); }

private:
    using Clock = std::chrono::steady_clock;

    bool work(Clock::time_point woke);
    void runTimers();
    bool draw(Clock::time_point woke);
    void loadAhead();
    Time timeToSleep(Time longest);
    void sleep(Time time);

    EventLoop loop_;
    GameWindow window_;
    MixerAudio audio_;
    FolderStorage applicationFiles_, storage_;
    FolderClaim claim_;
    CurlHttp http_{loop_};
    PackageLoader packages_;
    StageStack stages_{loop_};
    DeviceDialogs dialogs_{stages_, packages_,
                           [this](const std::string& reason) { device_.exitAsBroken(reason); }};
    DesktopDevice device_{loop_, window_, dialogs_};
    WindowEvents events_{window_, stages_, device_};
    Platform platform_;
    Owner errands_;

    Clock::time_point origin_;  ///< when the loop's clock was at zero, but for the stalls that it has slipped
    Clock::time_point lastShown_;
    std::optional<Clock::time_point> drawAt_;
    Time lastForecast_{};  ///< on the loop's clock
    std::optional<Time> forecastAt_;
};

}  // namespace brindlemark
