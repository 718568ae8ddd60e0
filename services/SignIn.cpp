/*
 * Drives the game-services client and keeps two flags on how signing in has gone.
 * CheckPlayGamesServices starts the client, whose answers arrive in onAccountEvent. A player found
 * signed in at initialisation and one who signs in later both end in takeSignIn, which brings the
 * indicators, the settings buttons and the cloud save up to date. A sign-out leads back to an
 * interactive sign-in after a short pause.
 */
#include "services/SignIn.h"

#include "platform/Platform.h"
#include "platform/services/Leaderboards.h"
#include "platform/time/EventLoop.h"
#include "services/CloudIndicators.h"
#include "services/CloudSave.h"
#include "shell/PopIn.h"
#include "shell/Settings.h"
#include "shell/SettingsPanel.h"
#include "shell/ShellTimeline.h"
#include "shell/Sounds.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

constexpr Time kPauseBeforeNextAccount = 250ms;

}  // namespace

bool SignIn::isSupported() const {
    return use_.platform.gameServices != nullptr;
}

bool SignIn::isSignedIn() const {
    return isSupported() && use_.platform.gameServices->isSignedIn();
}

void SignIn::CheckPlayGamesServices() {
    // The availability test comes first because it also rules out a null gameServices, which the
    // second test dereferences.
    if (!CheckPlayGamesIntalled() || !use_.platform.gameServices->supportsServiceType()) return;
    use_.platform.gameServices->initialise(*this, [this](AccountEvent event) { onAccountEvent(event); });
}

// True for Available alone. With UserCanResolve the remedy is shown but the answer is still false,
// so the caller's step is dropped and has to be asked for again.
bool SignIn::CheckPlayGamesIntalled() {
    if (!isSupported()) return false;
    const Availability availability = use_.platform.gameServices->checkAvailability();
    if (availability == Availability::UserCanResolve) use_.platform.gameServices->showAvailabilityError();
    return availability == Availability::Available;
}

void SignIn::signIn() {
    if (CheckPlayGamesIntalled()) use_.platform.gameServices->signIn(SignInMode::Interactive);
}

void SignIn::signout() {
    use_.platform.gameServices->signOut();
}

void SignIn::onAccountEvent(AccountEvent event) {
    switch (event) {
        case AccountEvent::Initialised:
            return initialisedHandler();
        case AccountEvent::SignedIn:
            return signInSuccessHandler();
        case AccountEvent::SignInFailed:
            // A failure leaves the popup as it is, so a player who pressed its sign-in button can
            // press it again or close it.
            isSignInFailed_ = true;
            return;
        case AccountEvent::SignedOut:
            return gameServices_signOutSuccessHandler();
    }
}

void SignIn::initialisedHandler() {
    if (isSignedIn()) return takeSignIn();
    use_.platform.gameServices->signIn(SignInMode::Silent);
}

void SignIn::signInSuccessHandler() {
    use_.timeline["loginpopup"].hide();
    takeSignIn();
}

void SignIn::takeSignIn() {
    use_.cloudIndicators.ShowNotiPop();
    isSignInFailed_ = false;
    // Nothing sets isConnectedToGames_ back to false, so a second sign-in within a run, even with
    // another account, does not post the score from here.
    const bool firstOfTheRun = !std::exchange(isConnectedToGames_, true);
    if (firstOfTheRun) submitScore();
    use_.settingsPanel.showSignInButtons();
    use_.cloudSave.checkAfterSignIn();
}

void SignIn::gameServices_signOutSuccessHandler() {
    use_.cloudIndicators.ShowNotiPop();
    isSignInFailed_ = true;
    // The cloud save's cycle is given up before the next sign-in is scheduled, so the account
    // chosen then starts with its own check in takeSignIn.
    use_.cloudSave.abandonCycle();
    use_.platform.loop.after(*this, kPauseBeforeNextAccount, [this] { signIn(); });
    use_.settingsPanel.showSignInButtons();
}

void SignIn::submitScore() {
    const int score = use_.saved.LearderValue;
    use_.saved.LearderValue.setStoredAs(score, std::to_string(score));
    if (Leaderboards* boards = use_.platform.gameServices->leaderboards()) {
        boards->submitScore(use_.settings.Lead_ID, score);
    }
}

void SignIn::showLeaderBoard() {
    if (!isSignedIn()) {
        use_.sounds.panelSoundFun();
        return showPrompt();
    }
    if (Leaderboards* boards = use_.platform.gameServices->leaderboards()) {
        boards->showBoard(use_.settings.Lead_ID);
    }
}

void SignIn::showPrompt() {
    Clip& prompt = use_.timeline["loginpopup"];
    prompt["loginBtn"].onPress(*this, &SignIn::login);
    prompt["clbtn"].onPress(*this, &SignIn::closePrompt);
    prompt.show();
    popIn(*this, prompt);
}

void SignIn::closePrompt() {
    use_.timeline["loginpopup"].hide();
    use_.sounds.ClickSound();
}

}  // namespace brindlemark
