// Game services that draw nothing and answer as they are told to. Left alone, nobody is signed in, a silent
// sign-in fails and an interactive one succeeds.
#pragma once

#include <string>
#include <vector>

#include "platform/headless/FakeCloudFiles.h"
#include "platform/services/GameServices.h"
#include "platform/services/Leaderboards.h"

namespace brindlemark {

class FakeGameServices : public GameServices, private Leaderboards, private Owner {
public:
    explicit FakeGameServices(EventLoop& loop) : cloud(loop), loop_(loop) {}

    Availability availability = Availability::Available;
    bool serviceType = true;
    /// Set it before the launch for a player who is signed in already.
    bool signedIn = false;
    /// Whether a silent sign-in succeeds, and whether an interactive one does.
    bool remembersAccount = false;
    bool playerAgrees = true;
    Time delay = 20ms;
    FakeCloudFiles cloud;

    std::vector<SignInMode> signIns;
    std::vector<int> scores;
    std::vector<std::string> boardsShown;
    int errorDialogs = 0;

    Availability checkAvailability() const override { return availability; }
    bool supportsServiceType() const override { return serviceType; }
    void showAvailabilityError() override { ++errorDialogs; }
    void initialise(const Owner& owner, Listener listener) override;
    bool isSignedIn() const override { return signedIn; }
    void signIn(SignInMode mode) override;
    void signOut() override { answer(AccountEvent::SignedOut, false); }
    Leaderboards* leaderboards() override { return this; }
    CloudFiles* savedGames() override { return &cloud; }

private:
    void submitScore(const std::string&, int score) override { scores.push_back(score); }
    void showBoard(const std::string& board) override { boardsShown.push_back(board); }
    void answer(AccountEvent event, bool nowSignedIn);

    EventLoop& loop_;
    Listener listener_;
};

}  // namespace brindlemark
