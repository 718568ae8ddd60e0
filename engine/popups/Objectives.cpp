/*
 * Raises a panel for the present task and moves the tasks through their recorded states. Without a
 * new tick the panel slides in, rests and leaves by itself. With one it waits for
 * funActionTaskCompleted, after which taskStop ends the level if the second task is acknowledged,
 * or else puts the panel away. Raising locks input, and putAway unlocks it once the panel is home.
 */
#include "engine/popups/Objectives.h"

#include <utility>

#include "engine/LevelRules.h"
#include "engine/contract/LevelContainer.h"
#include "engine/course/LevelFinish.h"
#include "engine/course/ProgressMeter.h"
#include "engine/hints/HintDisplays.h"
#include "engine/screen/LevelSounds.h"
#include "engine/screen/PlayScreen.h"
#include "engine/state/HostLink.h"
#include "engine/state/PlayFlags.h"

namespace brindlemark {
namespace {

constexpr float kRaised = 884;
constexpr float kRaisedOnDemand = 890;
constexpr Time kTickShown = 2000ms;
constexpr Time kPause = 1000ms;

enum TextFrame { kFirstTask = 1, kSecondTask, kTaskComplete };
enum PlateFrame { kPlateOpen = 1, kPlateDone };

}  // namespace

Objectives::Objectives(Owner& parent, Neighbours neighbours)
    : Owner(parent),
      task1(neighbours.record, "task1"),
      tasvar1(neighbours.record, "tasvar1"),
      tasvar2(neighbours.record, "tasvar2"),
      use_(neighbours) {}

Clip& Objectives::panel() const {
    return use_.screen["taskcompl"];
}

void Objectives::setUp() {
    use_.screen.hud()["taskl"].onPress(*this, &Objectives::tasknewfun);
}

void Objectives::presentOnce() {
    if (task1 == 0) taskappearfun(kRaised);
}

void Objectives::complete(Step& task) {
    if (task != kOpen) return;
    // Set before the raise, as taskappearfun looks at the states to choose between a tick and the
    // plain text.
    task = kDone;
    taskappearfun(kRaised);
}

void Objectives::resumeTick() {
    // kDone stays in the record until the shell answers, so it marks a tick that was interrupted.
    if (hasFreshTick() && !panel().visible()) taskappearfun(kRaised);
}

void Objectives::tasknewfun() {
    taskappearfun(kRaisedOnDemand);
}

// A raise cancels nothing of the one before: every step that its timers take is harmless when repeated.
void Objectives::taskappearfun(float x) {
    use_.screen.enablefalse();
    use_.hints.GlowVisFalseFun();
    use_.flags.hintnewvar = false;
    use_.sounds.playsound("taskopen");
    use_.progress.NProgresscheck1();
    task1 = 1;
    panel().show();
    draw(hasFreshTick());
    if (!hasFreshTick()) return slideTo(x, [this] { taskStop(); });

    use_.sounds.playsound("tasktick");
    slideTo(x);
    // Counted from the raise: the slide takes 1 second, so the tick rests in view for another
    // before the shell is told.
    use_.screen.loop().after(*this, kTickShown, [this] { TaskAdShow(); });
}

void Objectives::TaskAdShow() {
    use_.shell->TaskcompletedFun();
}

void Objectives::draw(bool ticked) {
    // A tick gives frame 3 whichever task it is for; otherwise a first task past kOpen gives frame
    // 2.
    panel()["txt"].gotoAndStop(ticked ? kTaskComplete : tasvar1 == kOpen ? kFirstTask : kSecondTask);
    const Clip& body = *use_.screen.symbols().taskpan;
    body["tpan"].gotoAndStop(ticked ? kPlateDone : kPlateOpen);
    body["a1"].setVisible(ticked);
    body["txt"].setVisible(ticked);
}

void Objectives::slideTo(float x, Action then) {
    use_.screen.tweens().to(*this, panel(), {.x = x, .time = 1s}, std::move(then));
}

void Objectives::funActionTaskCompleted() {
    if (!hasFreshTick()) return;
    // The first task's tick gives way to the text of the second; a tick for the second alone stays
    // up, as the level ends next.
    if (tasvar1 == kDone) {
        tasvar1 = kAcknowledged;
        draw(false);
    }
    if (tasvar2 == kDone) tasvar2 = kAcknowledged;
    use_.screen.enablefalse();
    taskStop();
}

void Objectives::taskStop() {
    use_.flags.hintnewvar = true;
    use_.screen.loop().after(*this, kPause, [this] {
        // The states are read when the pause is over, not when it starts. A first task just
        // acknowledged closes the panel after 1 second, while a plain reading normally gets 2.
        if (tasvar2 >= kAcknowledged) return endLevel();
        if (tasvar1 == kAcknowledged || use_.rules.objectivesCloseEarly()) return putAway();
        use_.screen.loop().after(*this, kPause, [this] { putAway(); });
    });
}

// A level that asks for the transition wants it seen; the transition itself leaves that to its caller.
void Objectives::endLevel() {
    if (!use_.rules.endsWithTransition()) return use_.finish.goToResult();
    use_.finish.whenUncovered([this] {
        use_.finish.transition().show();
        use_.finish.startlevel_comps();
    });
}

void Objectives::keepEndDue() {
    if (tasvar2 < kAcknowledged) tasvar2 = kAcknowledged;
}

void Objectives::putAway() {
    // Moves past kAcknowledged, so that a later raise gets the longer reading time.
    if (tasvar1 == kAcknowledged) tasvar1 = kPutAway;
    slideTo(homeOf(panel()).x, [this] {
        panel().hide();
        use_.screen.enabletrue();
    });
}

}  // namespace brindlemark
