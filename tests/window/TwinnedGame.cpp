#include "tests/window/TwinnedGame.h"

#include <thread>

#include "platform/desktop/paint/Snapshot.h"
#include "platform/desktop/paint/SoftwareTarget.h"
#include "tests/support/Aim.h"

namespace brindlemark {
namespace {

/// The twin looks only when all that passes by itself has passed, so that the window may be any amount ahead.
constexpr Time kSettling = 20s;
/// Its looks tell what goes on moving even then.
constexpr Time kBetweenLooks = 370ms;
constexpr int kLooks = 4;

constexpr Time kGlance = 50ms;
constexpr Time kPatience = 90s;
/// A control can be drawn a moment before it listens. A click is made again after this many glances in a row
/// have found its screen still there.
constexpr int kGlancesUntilRepeat = 60;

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
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    int unanswered = 0;
    for (Bitmap screen = display_.screen(); !sight.isShownBy(screen); screen = display_.screen()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            writePng(screen, buildFolder() + "/window-seen.png");
            writePng(picture_, buildFolder() + "/window-expected.png");
            throw std::runtime_error("the window never shows " + what + "; see window-*.png in " +
                                     buildFolder());
        }
        unanswered = lastClick_ && lastClick_->sight.isShownBy(screen) ? unanswered + 1 : 0;
        if (unanswered == kGlancesUntilRepeat) {
            display_.click(lastClick_->point);
            unanswered = 0;
        }
        std::this_thread::sleep_for(kGlance);
    }
}

}  // namespace brindlemark
