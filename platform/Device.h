// The device around the game: the application's life on it, and the ways out to its other applications.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace brindlemark {

class Owner;

enum class DeviceEvent { Activate, Deactivate, BackKey };

class Device {
public:
    virtual ~Device() = default;

    virtual void listen(DeviceEvent event, const Owner& owner, std::function<void()> handler) = 0;
    /// Ends the application once the present event is over.
    virtual void exit() = 0;
    /// Tells the player why the application cannot run, and ends it with a failing exit code.
    virtual void exitWithError(const std::string& message) = 0;
    /// The same, for one of the application's own packages that does not load. `reason` names its file.
    void exitAsBroken(const std::string& reason) {
        exitWithError("Brindlemark is not installed properly: " + reason);
    }

    /// Hands an http, https or mailto address to the browser or the mail application, and refuses any other.
    /// False when the address was refused or nothing on the device took it.
    virtual bool openUrl(const std::string& url) = 0;
    virtual void share(const std::string& text) = 0;

    /// The calendar's time, counted from 1970.
    virtual std::chrono::milliseconds wallClock() const = 0;
    /// A number below `bound`, by chance.
    virtual std::uint32_t random(std::uint32_t bound) = 0;
};

}  // namespace brindlemark
