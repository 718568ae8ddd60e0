/*
 * Puts the beginner-or-expert question once, saves the answer and, a second later, sets the daily
 * reward going.
 */
#include "economy/FirstRunChoice.h"

#include "economy/DailyReward.h"
#include "platform/Platform.h"
#include "platform/time/EventLoop.h"
#include "shell/PopIn.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

constexpr Time kDailyRewardDelay = 1s;

}  // namespace

Clip& FirstRunChoice::popup() const {
    return use_.timeline["beginner_pop"];
}

void FirstRunChoice::Begpop_Fun() {
    if (use_.saved.Begpop_var) return;
    // Saved before the popup appears, so a game that ends with no answer does not ask again.
    use_.saved.Begpop_var.set(true);
    use_.saved.Beginner_var.set(true);
    use_.saved.MainStorage();

    popup()["beginer"].onClick(*this, [this] { answer(use_.saved.Beginner_var); });
    popup()["expert"].onClick(*this, [this] { answer(use_.saved.Expert_var); });
    popup().show();
    popIn(*this, popup());
}

void FirstRunChoice::hide() {
    popup().hide();
}

void FirstRunChoice::answer(Saved<bool>& choice) {
    use_.sounds.ClickSound();
    // The answer "expert" does not clear Beginner_var, so both flags are then true, which is why
    // PaidHelp::helpIsFree tests Expert_var too.
    use_.saved.save(choice, true);
    hide();
    use_.platform.loop.after(*this, kDailyRewardDelay, [this] { use_.dailyReward.dailyreward(); });
}

}  // namespace brindlemark
