#include "engine/screen/HeldLook.h"

#include "platform/display/Stage.h"

namespace brindlemark {
namespace {

constexpr Time kGrace = 250ms;
constexpr Tween kDarken{.brightness = HeldLook::kBrightness, .time = 150ms};
// The holders of the HUD and the toolbar, darkened as a whole, so that the alpha with which a button is
// dimmed of its own, as the special hint in a close-up, stays as it is. Darkness, not transparency: a faded
// price tag would let the word under it show through. The strip and the level's art lie outside them.
constexpr std::string_view kHolders[] = {"gamebtn", "puzzlebtn"};

}  // namespace

// Input that comes back is shown once the present event is over, before anything is drawn or pressed: an
// animation whose end starts the next one within the same event keeps the held look.
void HeldLook::follow(bool held) {
    if (held == held_) return;
    held_ = held;
    pending_.release();
    EventLoop& loop = gameMc_.stage().loop();
    if (!held) {
        loop.post(pending_, [this] { restore(); });
    } else if (darkened_) {
        darken();
    } else {
        loop.after(pending_, kGrace, [this] { darken(); });
    }
}

void HeldLook::darken() {
    darkened_ = true;
    for (const std::string_view name : kHolders) {
        if (Clip* holder = gameMc_.find(name)) gameMc_.stage().tweens().to(pending_, *holder, kDarken);
    }
}

void HeldLook::restore() {
    darkened_ = false;
    for (const std::string_view name : kHolders) {
        if (Clip* holder = gameMc_.find(name)) holder->setBrightness(1);
    }
}

}  // namespace brindlemark
