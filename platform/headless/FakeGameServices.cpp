/*
 * Fixes the outcome of each account request when it is made, and applies it only after `delay` on
 * the virtual clock.
 */
#include "platform/headless/FakeGameServices.h"

namespace brindlemark {

void FakeGameServices::initialise(const Owner& owner, Listener listener) {
    listener_ = owner.guard(std::move(listener));
    answer(AccountEvent::Initialised, signedIn);
}

void FakeGameServices::signIn(SignInMode mode) {
    signIns.push_back(mode);
    const bool succeeds = mode == SignInMode::Silent ? remembersAccount : playerAgrees;
    answer(succeeds ? AccountEvent::SignedIn : AccountEvent::SignInFailed, succeeds);
}

void FakeGameServices::answer(AccountEvent event, bool nowSignedIn) {
    loop_.after(*this, delay, [this, event, nowSignedIn] {
        // The state changes before the listener is called, so a listener that asks isSignedIn()
        // gets the new answer.
        signedIn = nowSignedIn;
        if (listener_) listener_(event);
    });
}

}  // namespace brindlemark
