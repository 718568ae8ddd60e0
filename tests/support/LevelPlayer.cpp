/*
 * Turns named elements and items into taps and drags on the hosted game. An action waits until the
 * level takes input, finds a point to aim at, sends the gesture and then calls `onMoment`. Waiting
 * advances the game frame by frame through `wait`, which calls `onMoment` too. Failures are
 * reported at the caller's place in the test.
 */
#include "tests/support/LevelPlayer.h"

#include "tests/support/Aim.h"

namespace brindlemark {
namespace {

constexpr Time kFrame = 42ms;
constexpr Time kPatience = 20s;

}  // namespace

bool LevelPlayer::shows(std::string_view path) const {
    const Clip* clip = game_.level().gameMc().find(path);
    return clip && clip->isShown();
}

int LevelPlayer::step(std::string_view key) const {
    return game_.level().record().get(key).asInt().value_or(0);
}

Clip* LevelPlayer::slotOf(int item) const {
    for (const ClipPtr& slot : (*this)["mcContent.mcContainer"].children()) {
        // A slot's current frame is the number of the item it shows; children without an `mj` are
        // not slots.
        if (slot->find("mj") && slot->visible() && slot->currentFrame() == item) return slot.get();
    }
    return nullptr;
}

Clip& LevelPlayer::control(std::string_view name) const {
    return (
        *this)[shows("puzzlebtn.puzzle_design") ? "puzzlebtn.puzzle_design" : "gamebtn.MfGamePlayUI"][name];
}

void LevelPlayer::passMoment() const {
    // Calling an empty `std::function` would throw, and a watcher is optional.
    if (onMoment) onMoment();
}

void LevelPlayer::wait(Time time) {
    for (; time > 0ms; time -= kFrame) {
        // The last step is cut to what remains: 100 ms passes as 42, 42 and 16.
        game_.advance(std::min(time, kFrame));
        passMoment();
    }
}

void LevelPlayer::waitUntil(const std::function<bool()>& condition, Caller caller) {
    // After a failure nothing is waited for, so that a broken journey ends quickly.
    for (Time waited{}; !condition() && !testing::Test::HasFailure(); waited += kFrame) {
        // The condition is checked before the time, so it gets a last chance after 477 frames, or
        // 20.034 s.
        if (waited > kPatience) return failAt(caller, "what the player waited for did not happen");
        wait(kFrame);
    }
}

void LevelPlayer::waitForInput(Caller caller) {
    waitUntil([this] { return takesInput(); }, caller);
}

void LevelPlayer::tap(const Clip& clip, Caller caller) {
    // Waiting runs the game, which may remove the clip; this keeps it alive until it has been
    // aimed at.
    const auto held = clip.shared_from_this();
    waitForInput(caller);
    if (const auto point = aimAt(game_.stages(), *held, caller)) tap(*point);
}

void LevelPlayer::tap(std::string_view path, Caller caller) {
    // Both must hold in the same frame.
    waitUntil([&] { return takesInput() && shows(path); }, caller);
    tap((*this)[path], caller);
}

void LevelPlayer::tap(Point point) {
    waitForInput();
    game_.tapAt(point);
    passMoment();
}

void LevelPlayer::drag(Point from, Point to) {
    waitForInput();
    game_.dragAlong(from, to);
    passMoment();
}

void LevelPlayer::drag(std::string_view path, std::string_view target, Caller caller) {
    waitUntil([&] { return takesInput() && shows(path); }, caller);
    dragOnto((*this)[path], (*this)[target], caller);
}

void LevelPlayer::dragOnto(const Clip& clip, const Clip& target, Caller caller) {
    const auto from = aimAt(game_.stages(), clip, caller), to = aimDropAt(target, caller);
    // Without a point for both ends nothing is dragged.
    if (from && to) drag(*from, *to);
}

void LevelPlayer::tapItem(int item, Caller caller) {
    waitForInput(caller);
    // Looked up after the wait, because the strip may change until then.
    const Clip* slot = slotOf(item);
    slot ? tap(*slot, caller) : failAt(caller, "the strip does not hold item " + std::to_string(item));
}

void LevelPlayer::dragItem(int item, std::string_view target, Caller caller) {
    waitForInput(caller);
    const Clip* slot = slotOf(item);
    if (!slot) return failAt(caller, "the strip does not hold item " + std::to_string(item));
    dragOnto(*slot, (*this)[target], caller);
}

void LevelPlayer::setDials(std::string_view lock, const std::vector<int>& code, Caller caller) {
    waitForInput(caller);
    for (int number = 1; number <= std::ssize(code); ++number) {
        const Clip& dial = (*this)[lock].child("n", number);
        // Counts forward taps, round past the last frame if need be. From frame 9 of 10 to code 2
        // it is (2 - 9 + 10) % 10 = 3 taps: 10, 1, 2. Adding the total keeps the remainder from
        // being negative, and a dial that is already right gets no tap.
        const int turns = (code[number - 1] - dial.currentFrame() + dial.totalFrames()) % dial.totalFrames();
        for (int turn = 0; turn < turns; ++turn) tap(dial, caller);
    }
}

void LevelPlayer::close() {
    // The button is chosen before `tap` waits, by what is on show at the call.
    tap(shows("panell.but") ? "panell.but" : "panell.closeBtn");
}

}  // namespace brindlemark
