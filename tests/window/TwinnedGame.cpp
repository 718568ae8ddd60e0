#include "tests/window/TwinnedGame.h"

#include <iostream>
#include <thread>

#include "platform/desktop/paint/Snapshot.h"
#include "platform/desktop/paint/SoftwareTarget.h"
#include "tests/support/Aim.h"
#include "tests/window/Asleep.h"

namespace brindlemark {
namespace {

/// The twin looks only when all that passes by itself has passed, so that the window may be any amount ahead.
constexpr Time kSettling = 20s;
/// Its looks tell what goes on moving even then.
constexpr Time kBetweenLooks = 370ms;
constexpr int kLooks = 4;

constexpr Time kGlance = 50ms;
/// A control can be drawn a moment before it listens, so a click may be taken in and passed over. It is made
/// again once the window has gone on showing its screen through this many glances at which both the program
/// and the X server were asleep. A sleeping server has passed the click on, and a sleeping program has taken
/// in all that it was sent, so a second click cannot land on the next screen however slow the machine is.
constexpr int kQuietGlancesUntilRepeat = 60;
/// The window is given up on after this many such glances without it coming to look like the twin. Glances
/// while either of them works or waits for the processor do not count.
constexpr int kQuietGlancesUntilGivingUp = 1200;
/// Against a program that never sleeps and never gets anywhere.
constexpr auto kLastResort = std::chrono::minutes(15);

}  // namespace

void TwinnedGame::launch() {
    program_.emplace(std::vector{buildFolder() + "/brindlemark"},
                     std::vector<std::string>{display_.variable(), "XDG_DATA_HOME=" + data_.path(),
                                              "SDL_AUDIODRIVER=dummy"});
    TestPlatform& platform = twin_.platform();
    services_.emplace(platform.platform(), platform.dialogs(), platform.device(), accounts_, "");
    picture_ = Bitmap(static_cast<int>(kStageRect.w), static_cast<int>(kStageRect.h));
    painter_.forgetPicture();
    twin_.launch();
}

bool TwinnedGame::close() {
    twin_.raise(DeviceEvent::Deactivate);
    services_.reset();
    twin_.restart();
    program_->close();
    return program_->endsWell();
}

void TwinnedGame::kill() {
    services_.reset();
    twin_.restart();
    program_->kill();
}

void TwinnedGame::see(const Finder& find) {
    watchBoth(find);
}

void TwinnedGame::click(const Finder& find) {
    lastClick_ = watchBoth(find);
    display_.click(lastClick_->point);
    twin_.tapAt(lastClick_->point);
}

TwinnedGame::Click TwinnedGame::watchBoth(const Finder& find) {
    twin_.advance(kSettling);
    if (!find()) throw std::runtime_error("the twin does not show what is looked for");

    const Bitmap before = picture_;
    std::vector<Bitmap> looks;
    for (int look = 0; look < kLooks; ++look) {
        twin_.advance(kBetweenLooks);
        looks.push_back(paintTwin());
    }
    const Clip& element = *find();
    Click click{{before, looks, PixelRect::nearest(element.stageBounds())},
                aimAt(twin_.stages(), element).value()};
    waitForWindow(click.sight, element.path());
    lastClick_.reset();
    return click;
}

const Bitmap& TwinnedGame::paintTwin() {
    SoftwareTarget target(picture_);
    painter_.paint(twin_.stages().drawing(), target);
    return picture_;
}

void TwinnedGame::waitForWindow(const Sight& sight, const std::string& what) {
    const auto lastResort = std::chrono::steady_clock::now() + kLastResort;
    int quiet = 0, quietOnClickedScreen = 0;
    for (Bitmap screen = display_.screen(); !sight.isShownBy(screen); screen = display_.screen()) {
        if (quiet > kQuietGlancesUntilGivingUp || std::chrono::steady_clock::now() > lastResort) {
            writePng(screen, buildFolder() + "/window-seen.png");
            writePng(picture_, buildFolder() + "/window-expected.png");
            throw std::runtime_error("the window never shows " + what + "; see window-*.png in " +
                                     buildFolder());
        }
        std::this_thread::sleep_for(kGlance);
        // The server first: the program sleeps only after it has taken in what the server passed on.
        if (!isAsleep(display_.serverId()) || !isAsleep(program_->id())) continue;
        ++quiet;
        const bool clickedScreen = lastClick_ && lastClick_->sight.isShownBy(display_.screen());
        quietOnClickedScreen = clickedScreen ? quietOnClickedScreen + 1 : 0;
        if (quietOnClickedScreen == kQuietGlancesUntilRepeat) {
            std::cerr
                << "The window went on showing the screen of the last click, which is made again before "
                << what << '\n';
            display_.click(lastClick_->point);
            quietOnClickedScreen = 0;
        }
    }
}

}  // namespace brindlemark
