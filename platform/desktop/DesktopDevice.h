// The desktop as a device: its browser, its clipboard in place of a share sheet, its calendar.
#pragma once

#include <optional>
#include <random>

#include "platform/desktop/DeviceEvents.h"

namespace brindlemark {

class DeviceDialogs;
class GameWindow;

class DesktopDevice : public DeviceEvents {
public:
    DesktopDevice(EventLoop& loop, GameWindow& window, DeviceDialogs& dialogs)
        : DeviceEvents(loop), window_(window), dialogs_(dialogs) {}

    /// Set once the application has been told to end.
    std::optional<int> exitCode() const { return exitCode_; }

    void exit() override;
    void exitWithError(const std::string& message) override;
    bool openUrl(const std::string& url) override;
    void share(const std::string& text) override;
    std::chrono::milliseconds wallClock() const override;
    std::uint32_t random(std::uint32_t bound) override;

private:
    GameWindow& window_;
    DeviceDialogs& dialogs_;
    std::optional<int> exitCode_;
    std::mt19937 chance_{std::random_device()()};
    Owner notices_;
};

}  // namespace brindlemark
