/*
 * Carries out the game's requests to the desktop through SDL and the standard library. Ending is
 * only a note in `exitCode_`, which whoever runs the main loop must look at.
 */
#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>

#include "platform/desktop/DeviceDialogs.h"
#include "platform/desktop/GameWindow.h"
#include "platform/desktop/UrlOpener.h"

namespace brindlemark {

void DesktopDevice::exit() {
    // Keeps an earlier code, so a plain exit cannot hide a failure.
    if (!exitCode_) exitCode_ = EXIT_SUCCESS;
}

void DesktopDevice::exitWithError(const std::string& message) {
    std::cerr << message << '\n';
    // Only the first error opens a box; later ones just go to the error stream. An error after a
    // plain exit still turns the code into a failure.
    if (std::exchange(exitCode_, EXIT_FAILURE) == EXIT_FAILURE || !window_.handle()) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(window_.handle()), message.c_str(),
                             window_.handle());
}

bool DesktopDevice::openUrl(const std::string& url) {
    return launchUrl(url);
}

void DesktopDevice::share(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) return;
    dialogs_.open(notices_, "shareNotice", [this](Clip& notice) {
        notice.attachScripts(notices_, {{"gone", [&notice] { notice.removeFromParent(); }}});
        notice.play();
    });
}

std::chrono::milliseconds DesktopDevice::wallClock() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
}

std::uint32_t DesktopDevice::random(std::uint32_t bound) {
    // The distribution includes its upper end, so a bound of 6 gives 0 to 5. For 0, `bound - 1`
    // would wrap to the largest value.
    return bound == 0 ? 0 : std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(chance_);
}

}  // namespace brindlemark
