#include "services/SignIn.h"

namespace brindlemark {

void SignIn::CheckPlayGamesServices() {}

bool SignIn::isSupported() const {
    return false;
}

bool SignIn::isSignedIn() const {
    return false;
}

void SignIn::login() {}

void SignIn::signout() {}

void SignIn::showPrompt() {}

void SignIn::showLeaderBoard() {}

void SignIn::submitScore() {}

}  // namespace brindlemark
