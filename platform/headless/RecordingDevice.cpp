/*
 * Notes exits and opened addresses, and derives time and chance from stored values, so that a run
 * can be repeated.
 */
#include "platform/headless/RecordingDevice.h"

#include <random>

#include "platform/desktop/UrlOpener.h"

namespace brindlemark {

void RecordingDevice::exitWithError(const std::string& message) {
    exitError = message;
    exit();
}

bool RecordingDevice::openUrl(const std::string& url) {
    if (!opensUrls || !isOpenableUrl(url)) return false;
    openedUrls.push_back(url);
    return true;
}

std::chrono::milliseconds RecordingDevice::wallClock() const {
    return wallClockAtStart_ + std::chrono::floor<std::chrono::milliseconds>(clock_.now());
}

std::uint32_t RecordingDevice::random(std::uint32_t bound) {
    // The last output seeds the next generator, so chance_ is the entire state. It moves on even
    // for a bound of 0.
    chance_ = std::mt19937_64(chance_)();
    return bound == 0 ? 0 : static_cast<std::uint32_t>(chance_ % bound);
}

}  // namespace brindlemark
