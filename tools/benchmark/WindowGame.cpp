/*
 * Drives the shipped game by injecting pointer events and turning its main loop, and times both.
 * Gestures go through press and send, waits go through advance, and all of them end in turn, where
 * frames are sampled. The note on each sample is the path last pressed, and the time by which a
 * wait ran over is carried into the next press or release.
 */
#include "tools/benchmark/WindowGame.h"

#include <stdexcept>

#include "generated/PackageKey.h"
#include "tests/support/Aim.h"

namespace brindlemark {
namespace {

// A brisk player's hand
constexpr Time kPressLasts = 70ms;
constexpr Time kBetweenMoves = 300ms;
constexpr int kDragSteps = 25;
constexpr Time kDragStepLasts = 16ms;

constexpr Time kGlance = 40ms;
/// Longer than a panel takes to come in, and than a device dialog stays deaf.
constexpr Time kSettling = 500ms;
constexpr Time kPatience = 60s;

std::string startedUrl(LocalServer& server) {
    if (!server.start()) throw std::runtime_error("the local server cannot be started");
    return server.url();
}

/// The desktop's platform, storing through `storage`.
Platform storingThrough(const Platform& desktop, Storage& storage) {
    return {desktop.loop, desktop.stage,    desktop.audio, storage,
            desktop.http, desktop.packages, desktop.device};
}

}  // namespace

// Members are built in the order the header declares them. The server must run before the settings
// take its address, and platform_ must exist before the services and the shell are given it.
WindowGame::WindowGame()
    : server_(buildFolder() + "/content"),
      settings_{.server = startedUrl(server_)},
      desktop_(
          {.title = "Brindlemark", .publicKey = kPackagePublicKey, .storageFolder = data_.path() + "/game"}),
      storage_(desktop_.platform().storage),
      platform_(storingThrough(desktop_.platform(), storage_)),
      accounts_(data_.path() + "/accounts"),
      services_(platform(), desktop_.dialogs(), desktop_.device(), accounts_, settings_.analyticsUrl),
      shell_(platform(), settings_) {}

bool WindowGame::launch() {
    shell_.start();
    return desktop_.prepare();
}

LevelContainer& WindowGame::level() {
    if (!hostsLevel()) throw std::runtime_error("no level is hosted");
    return *shell_.hostedLevel.gamecontainer();
}

// The condition is tried first, so no time passes if it already holds. Patience is counted in the
// time asked of advance, not in real time, so a hurried game gives up after the same 1501 glances.
void WindowGame::waitFor(std::string_view what, const std::function<bool()>& condition) {
    for (Time waited{}; !condition(); waited += kGlance) {
        if (waited > kPatience)
            throw std::runtime_error("waited in vain for " + std::string(what) + " after a press on " +
                                     lastPressed_);
        advance(kGlance);
    }
}

// The path is looked up again at each use, because the clip can move or be replaced during the
// waits. The aim is taken last, once the element has settled.
void WindowGame::tap(const Clip& root, std::string_view path) {
    waitFor(path, [&] { return root.find(path) && isInReach(stages(), *root.find(path)); });
    advance(kSettling);
    tapAt(aimAt(stages(), *root.find(path)).value());
}

void WindowGame::advance(Time time) {
    const EventLoop& loop = platform().loop;
    const Time end = loop.now() + time;
    const auto realEnd = Clock::now() + time;
    // Whichever clock gets there first ends the wait. A hurried game reaches the end on the loop's
    // clock, usually well before the real one, and its overrun is then zero.
    while (loop.now() < end && Clock::now() < realEnd) {
        if (hurried) desktop_.skipSleep(end - loop.now());
        turn(hurried ? 0s : std::chrono::ceil<Time>(realEnd - Clock::now()));
    }
    overrun_ = std::max(std::chrono::floor<Time>(Clock::now() - realEnd), Time::zero());
}

void WindowGame::tapAt(Point point) {
    press(point);
    send(PointerAction::Release, point);
    advance(kBetweenMoves);
}

void WindowGame::dragAlong(Point from, Point to) {
    press(from);
    const Point way = to - from;
    for (int step = 1; step <= kDragSteps; ++step) {
        const float share = static_cast<float>(step) / kDragSteps;
        // Moves are injected without send, so they are not sampled as presses; the turns in
        // advance deliver them.
        desktop_.inject(PointerAction::Move, from + Point{way.x * share, way.y * share});
        advance(kDragStepLasts);
    }
    send(PointerAction::Release, to);
    advance(kBetweenMoves);
}

bool WindowGame::turn(Time longestSleep) {
    const bool hosted = hostsLevel();
    // Renewed before each turn until the page is GamePage, so it stays at the start of the turn
    // that opened it.
    if (shell_.timeline.state() != ShellState::GamePage) loadingSince_ = Clock::now();
    const TurnReport report = desktop_.turn(longestSleep);
    if (!hosted && hostsLevel()) handOver_ = std::chrono::floor<Time>(Clock::now() - loadingSince_);
    if (inPlay) frames.add(report.work, lastPressed_);
    return report.drew;
}

void WindowGame::press(Point point) {
    const Clip* target = stages().targetAt(point);
    // Noted before the press is sent, since the press may change what lies under the point.
    lastPressed_ = target ? target->path() : "nothing";
    send(PointerAction::Press, point);
    advance(kPressLasts);
}

void WindowGame::send(PointerAction action, Point point) {
    // If the wait before ended 12 ms late, the press counts as made 12 ms ago.
    const auto made = Clock::now() - overrun_;
    desktop_.inject(action, point);
    // The turn must come first in the condition: it has to run even when nothing is sampled.
    if (turn(0s) && inPlay) presses.add(std::chrono::floor<Time>(Clock::now() - made), lastPressed_);
}

}  // namespace brindlemark
