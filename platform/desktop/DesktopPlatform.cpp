#include "platform/desktop/DesktopPlatform.h"

#include <SDL.h>
#include <malloc.h>

#include <iostream>

#include "platform/desktop/Places.h"
#include "platform/desktop/paint/Texts.h"
#include "platform/display/UpcomingPictures.h"

namespace brindlemark {
namespace {

/// After a longer stall the clock slips, instead of rushing through every frame and tick that was missed.
constexpr Time kLongestCatchUp = 100ms;
constexpr Time kForecastPeriod = 250ms;
/// A signal that comes just before a sleep does not end it.
constexpr Time kLongestSleep = 1s;
/// How often the window is looked at during a download, when both cannot be waited for at once.
constexpr Time kBlindSleep = 5ms;
/// Blocks from this size up go back to the system when they are freed, as a level's bitmaps should.
constexpr int kLargeBlockBytes = 1 << 20;
/// Smaller ones are kept for reuse, up to this much: fresh pages can cost more than painting them.
constexpr int kSpareBytes = 4 << 20;

void reportAbsorbed(const std::string& error) {
    std::cerr << "absorbed error: " << error << '\n';
}

std::string storageFolderOf(const DesktopOptions& options) {
    return options.storageFolder.empty() ? storageFolder() : options.storageFolder;
}

}  // namespace

DesktopPlatform::DesktopPlatform(const DesktopOptions& options)
    : loop_(reportAbsorbed),
      window_(options.title),
      applicationFiles_(applicationFolder()),
      storage_(storageFolderOf(options)),
      claim_(storageFolderOf(options)),
      packages_(loop_, applicationFiles_, storage_, http_, options.publicKey),
      platform_{loop_, stages_.game(), audio_, storage_, http_, packages_, device_} {
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kSpareBytes);
}

int DesktopPlatform::run() {
    prepare();
    while (!device_.exitCode()) turn(kLongestSleep);
    return *device_.exitCode();
}

bool DesktopPlatform::prepare() {
    if (!window_.failure().empty()) {
        device_.exitWithError("The window cannot be opened: " + window_.failure());
        return false;
    }
    // Said before anything is loaded, and so in none of the game's own languages.
    if (!claim_.isOurs()) {
        device_.exitWithError("Brindlemark is already running.");
        return false;
    }
    dialogs_.open(errands_, "windowIcon", [this](Clip& icon) {
        icon.removeFromParent();
        window_.setIcon(std::get<PictureArt>(icon["picture"].layout()->art).picture);
    });
    openFonts();
    origin_ = Clock::now() - loop_.now();
    drawAt_ = origin_;
    return true;
}

TurnReport DesktopPlatform::turn(Time longestSleep) {
    sleep(timeToSleep(longestSleep));
    const auto woke = Clock::now();
    const bool drew = work(woke);
    return {std::chrono::floor<Time>(Clock::now() - woke), drew};
}

void DesktopPlatform::skipSleep(Time longestSleep) {
    origin_ -= std::max(timeToSleep(longestSleep), Time::zero());
}

bool DesktopPlatform::work(Clock::time_point woke) {
    runTimers();
    if (device_.exitCode()) return false;
    const WindowEvents::Outcome input = events_.handleWaiting();
    if (device_.exitCode()) return false;
    http_.poll();
    loop_.advanceTo(loop_.now());

    if (input.exposed) window_.painter().forgetPicture();
    if (stages_.takeInvalid() || input.exposed) {
        // A mouse reports far more often than a display can show.
        drawAt_ = input.moved && !input.urgent ? lastShown_ + window_.refreshPeriod() : woke;
    }
    const bool drew = drawAt_ && *drawAt_ <= Clock::now() && draw(woke);
    if (drew || input.moved) window_.setHandCursor(stages_.wantsHandCursor());
    if (!drew) loadAhead();
    return drew;
}

void DesktopPlatform::runTimers() {
    Time now = std::chrono::floor<Time>(Clock::now() - origin_);
    if (const auto due = loop_.nextDue(); due && now > *due + kLongestCatchUp) {
        origin_ += now - (*due + kLongestCatchUp);
        now = *due + kLongestCatchUp;
    }
    loop_.advanceTo(now);
}

bool DesktopPlatform::draw(Clock::time_point woke) {
    drawAt_.reset();
    if (events_.minimised()) return false;

    std::size_t pixels = 0;
    loop_.dispatch([&] { pixels = window_.show(stages_.drawing()); });
    if (window_.painter().takeSceneChange()) forecastAt_ = lastForecast_ + kForecastPeriod;
    if (pixels == 0) return false;
    lastShown_ = woke;
    return true;
}

void DesktopPlatform::loadAhead() {
    if (forecastAt_ && *forecastAt_ <= loop_.now()) {
        forecastAt_.reset();
        lastForecast_ = loop_.now();
        window_.painter().expect(upcomingPictures(stages_.game().root(), packages_.opened()));
        audio_.trim();
        for (const PackagePtr& package : packages_.opened()) {
            for (const auto& [name, sound] : package->sounds) audio_.expect(sound);
        }
    } else if (window_.painter().sprites().isLoadingAhead()) {
        window_.painter().sprites().loadAhead();
    } else {
        audio_.loadAhead();
    }
}

Time DesktopPlatform::timeToSleep(Time longest) {
    if (window_.painter().sprites().isLoadingAhead() || audio_.isLoadingAhead()) return Time::zero();
    const auto now = Clock::now();
    Clock::time_point until = now + longest;
    for (const auto due : {loop_.nextDue(), forecastAt_}) {
        if (due) until = std::min(until, origin_ + *due);
    }
    until = std::min(until, drawAt_.value_or(until));
    return std::chrono::ceil<Time>(until - now);
}

void DesktopPlatform::sleep(Time time) {
    if (time <= Time::zero()) return;
    if (!http_.busy()) {
        SDL_WaitEventTimeout(nullptr,
                             static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(time).count()));
        return;
    }
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
    const auto socket = window_.eventSocket();
    http_.wait(socket ? time : std::min(time, kBlindSleep), socket);
}

}  // namespace brindlemark
