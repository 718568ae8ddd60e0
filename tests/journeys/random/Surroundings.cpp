/*
 * Changes the world around the game: network, adverts, consent, account, cloud, disk and the time
 * that has gone by. A restart carries the cloud files and both clocks over to the new game and
 * ends in calm, while each change draws new values for one area only, so changes pile up until the
 * next restart.
 */
#include "tests/journeys/random/Surroundings.h"

#include <array>

#include "tests/support/Folders.h"

namespace brindlemark {
namespace {

constexpr Time kPrompt = 20ms;

}  // namespace

void Surroundings::restart() {
    // Taken as a copy, because the restart below puts a new platform in place of the one that
    // holds them.
    const auto cloudFiles = game_.platform().gameServices().cloud.files;
    // Mostly a moment, but an absence of 25 hours or 30 days brings the player back on a later
    // date.
    const auto absence = oneOf<std::chrono::seconds>({1s, 1s, 1h, 25h, 30 * 24h}, dice_);
    const auto wallClock = game_.platform().device().wallClock() + absence;
    // The server's date moves as far as the device's clock, so the two do not drift apart.
    serverDate_ += absence;

    game_.restart();
    game_.preloadPackages();
    // Fetched only after the restart, when the new platform exists.
    TestPlatform& platform = game_.platform();
    platform.device().setWallClock(wallClock);
    platform.device().seed(dice_());
    platform.gameServices().cloud.files = cloudFiles;
    platform.gameServices().signedIn = oneIn(4, dice_);
    platform.gameServices().remembersAccount = oneIn(3, dice_);
    // Comes last, as it sets up the new platform and serves the date moved on above.
    calm();
}

std::string Surroundings::change() {
    using Change = std::pair<const char*, void (Surroundings::*)()>;
    static constexpr std::array kChanges{
        Change{"network", &Surroundings::changeNetwork}, Change{"adverts", &Surroundings::changeAdverts},
        Change{"consent", &Surroundings::changeConsent}, Change{"account", &Surroundings::changeAccount},
        Change{"cloud", &Surroundings::changeCloud},     Change{"disk", &Surroundings::changeDisk}};
    const auto [name, make] = oneOf(kChanges, dice_);
    (this->*make)();
    return name;
}

// Makes answers prompt and storage work, but leaves the other choices: adverts may still be
// missing or long, and consent or sign-in may still be refused.
void Surroundings::calm() {
    TestPlatform& platform = game_.platform();
    serve(kPrompt);
    platform.adverts().loadTime = platform.consent().delay = kPrompt;
    platform.gameServices().delay = platform.gameServices().cloud.delay = kPrompt;
    platform.gameServices().cloud.faults.clear();
    game_.files().writable = true;
}

Time Surroundings::someDelay() {
    // The longest delay outlasts many actions, so an answer can arrive on quite another screen
    // than the one that asked.
    return oneOf<Time>({kPrompt, kPrompt, 400ms, 2s, 8s, 45s}, dice_);
}

void Surroundings::serve(Time delay) {
    FakeHttp& http = game_.platform().http();
    http.serveFolder(game_.settings.server, buildFolder() + "/content", delay);
    http.route(game_.settings.dateUrl, {.body = std::to_string(serverDate_.count()), .delay = delay});
}

void Surroundings::changeNetwork() {
    const Settings& settings = game_.settings;
    // The good routes are renewed first, and half the time a bad one is then laid over them.
    serve(someDelay());
    if (oneIn(2, dice_)) return;
    // Status 200 with this body is the awkward case: the request succeeds, yet what arrives is a
    // sign-in page and not what was asked for.
    game_.platform().http().route(
        oneOf({settings.server, settings.server, settings.srcUrl, settings.dateUrl, settings.reachabilityUrl},
              dice_),
        {.status = oneOf({0, 0, 200, 403, 404, 500}, dice_), .body = "<html>Sign in", .delay = someDelay()});
}

void Surroundings::changeAdverts() {
    using enum FakeAdverts::Ending;
    FakeAdverts& adverts = game_.platform().adverts();
    adverts.available = !oneIn(3, dice_);
    adverts.ending = oneOf({Watched, Watched, ClosedEarly, FailsToShow}, dice_);
    adverts.loadTime = someDelay();
    adverts.length = someDelay();
}

void Surroundings::changeConsent() {
    using enum ConsentStatus;
    FakeConsent& consent = game_.platform().consent();
    consent.information = {oneOf({Unknown, NotRequired, Required, Obtained}, dice_), !oneIn(4, dice_)};
    // One time in four there is no information at all, whatever was drawn above.
    if (oneIn(4, dice_)) consent.information.reset();
    consent.formLoads = !oneIn(3, dice_);
    consent.delay = someDelay();
    consent.readingTime = someDelay();
}

void Surroundings::changeAccount() {
    using enum Availability;
    FakeGameServices& services = game_.platform().gameServices();
    services.availability = oneOf({Available, Available, UserCanResolve, Unavailable}, dice_);
    services.playerAgrees = !oneIn(3, dice_);
    services.delay = someDelay();
}

void Surroundings::changeCloud() {
    using Request = FakeCloudFiles::Request;
    using enum FakeCloudFiles::Fault;
    FakeCloudFiles& cloud = game_.platform().gameServices().cloud;
    const Request request = oneOf({Request::List, Request::Open, Request::Create, Request::Save}, dice_);
    // The new fault replaces the earlier ones, so at most one kind of request fails, and drawing
    // None mends the cloud.
    cloud.faults = {{request, oneOf({None, Error, Silence, Conflict}, dice_)}};
    cloud.delay = someDelay();
}

void Surroundings::changeDisk() {
    game_.files().writable = !oneIn(3, dice_);
}

}  // namespace brindlemark
