// A device that only notes what is asked of it. Its calendar follows the virtual clock, and its chance is
// seeded.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/DeviceEvents.h"

namespace brindlemark {

class RecordingDevice : public DeviceEvents {
public:
    explicit RecordingDevice(EventLoop& loop) : DeviceEvents(loop), clock_(loop) {}

    std::vector<std::string> openedUrls;
    /// False for a device with no browser and no mail application: every address is refused.
    bool opensUrls = true;
    std::vector<std::string> sharedTexts;
    bool exited = false;
    std::optional<std::string> exitError;

    /// The calendar shows `time` now, and runs on from there.
    void setWallClock(std::chrono::milliseconds time) { wallClockAtStart_ += time - wallClock(); }
    void seed(std::uint64_t seed) { chance_ = seed; }

    void exit() override { exited = true; }
    void exitWithError(const std::string& message) override;
    bool openUrl(const std::string& url) override;
    void share(const std::string& text) override { sharedTexts.push_back(text); }
    std::chrono::milliseconds wallClock() const override;
    std::uint32_t random(std::uint32_t bound) override;

private:
    const EventLoop& clock_;
    std::chrono::milliseconds wallClockAtStart_{1'717'243'200'000};  // noon on 1 June 2024, UTC
    std::uint64_t chance_ = 1;
};

}  // namespace brindlemark
