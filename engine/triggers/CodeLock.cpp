/*
 * Runs one combination lock at a time. `openLock` arms it, a press on a dial turns its display and
 * tells the rules, and `checkfun_open` tries the code, comparing the displays with the answer when
 * the lock has a button. Opening saves the step at once and plays the clip after a delay. A lock
 * with a prerequisite is then disarmed; one without loses its dials but stays marked as opened.
 */
#include "engine/triggers/CodeLock.h"

#include "engine/LevelRules.h"
#include "engine/course/ProgressMeter.h"
#include "engine/hints/HintCard.h"
#include "engine/hints/HintDisplays.h"
#include "engine/popups/MessagePopup.h"
#include "engine/screen/LevelSounds.h"
#include "engine/screen/PlayScreen.h"
#include "engine/state/PlayFlags.h"

namespace brindlemark {
namespace {

constexpr int kButtonOpened = 2;
constexpr Time kOpenAfterClick = 500ms;
constexpr Time kOpenSilently = 700ms;

}  // namespace

void CodeLock::openLock(Lock lock) {
    disarm();
    // Worked out while arming: a step that stands at 2 now is saved as 3 when the lock opens,
    // whatever happens to it in between.
    openValue_ = lock.step + 1;
    held_ = {lock.clip.shared()};
    lock.clip.stop();
    for (int dial = 1; dial <= std::ssize(lock.answer); ++dial) {
        Clip& button = lock.clip.child(lock.dials, dial);
        button.gotoAndStop(1);
        lock.clip.child(lock.displays, dial).stop();
        button.setHandCursor(true);
        button.onPress(dials_, [this, dial] { clk_fun(dial); });
        held_.push_back(button.shared());
    }
    if (lock.button) {
        lock.button->stop();
        lock.button->setHandCursor(true);
        lock.button->onClick(button_, [this] { checkfun_open(); });
        held_.push_back(lock.button->shared());
    }
    lock_.emplace(std::move(lock));
}

void CodeLock::disarm() {
    dials_.release();
    button_.release();
    lock_.reset();
    opened_ = false;
    // Goes through the held pointers because `lock_` is already cleared; they keep each clip alive
    // until its cursor is reset.
    for (const ClipPtr& part : std::exchange(held_, {})) part->setHandCursor(false);
}

void CodeLock::disarmDials() {
    dials_.release();
    for (int dial = 1; dial <= std::ssize(lock_->answer); ++dial)
        lock_->clip.child(lock_->dials, dial).setHandCursor(false);
}

bool CodeLock::showsAnswer() const {
    if (!lock_ || opened_ || !lock_->clip.onStage()) return false;
    for (int dial = 1; dial <= std::ssize(lock_->answer); ++dial) {
        if (lock_->clip.child(lock_->displays, dial).currentFrame() != lock_->answer[dial - 1]) return false;
    }
    return true;
}

void CodeLock::clk_fun(int dial) {
    use_.flags.hintnewvar = false;
    use_.sounds.playsound(kTapSound);
    use_.hints.hidePointingHand();
    Clip& display = lock_->clip.child(lock_->displays, dial);
    // Frames count from 1 and the last wraps to the first: with 10 frames, 9 gives 9 % 10 + 1 =
    // 10, and 10 gives 10 % 10 + 1 = 1.
    display.gotoAndStop(display.currentFrame() % display.totalFrames() + 1);
    use_.rules.dialTurned();
}

void CodeLock::checkfun_open() {
    if (!lock_) return;
    use_.sounds.playsound(kTapSound);
    use_.flags.hintnewvar = true;
    if (opened_) return;  // opening it again would count its progress twice
    if (lock_->button && !showsAnswer()) return use_.messages.MFuntxt(MessagePopup::kWrongCode);
    if (lock_->prerequisite && *lock_->prerequisite == 0) return;
    open();
}

void CodeLock::open() {
    const Lock lock = *lock_;
    use_.flags.hintnewvar = false;
    use_.screen.enablefalse();
    use_.progress.savesharedobj(lock.step, openValue_);
    use_.card.close();
    use_.hints.GlowVisFalseFun();
    if (lock.prerequisite) {
        if (lock.button) lock.button->gotoAndStop(kButtonOpened);
        use_.sounds.playsoundk("fix");
    }
    // Takes the clip's shared pointer and copies of the label and sound, because `disarm` may
    // clear `lock_` before the delay runs out.
    const auto swingOpen = [this, clip = lock.clip.shared(), label = lock.label, sound = lock.sound] {
        use_.sounds.playsoundk(sound);
        use_.flags.hintnewvar = false;
        clip->gotoAndPlay(label);
    };
    use_.screen.loop().after(*this, lock.prerequisite ? kOpenAfterClick : kOpenSilently, swingOpen);
    if (lock.prerequisite) return disarm();
    disarmDials();
    opened_ = true;
}

}  // namespace brindlemark
