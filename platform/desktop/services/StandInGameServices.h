// Stands in for game services with a few local accounts, which every installation that is given the same
// accounts folder shares.
#pragma once

#include <optional>

#include "platform/desktop/services/LocalAccount.h"
#include "platform/services/GameServices.h"
#include "platform/services/Leaderboards.h"
#include "platform/time/EventLoop.h"

namespace brindlemark {

class Clip;
class DeviceMemory;
class DialogQueue;

class StandInGameServices : public GameServices, private Leaderboards, private CloudFiles, private Owner {
public:
    StandInGameServices(EventLoop& loop, DialogQueue& dialogs, DeviceMemory& memory, Storage& accountsFolder)
        : loop_(loop), dialogs_(dialogs), memory_(memory), folder_(accountsFolder) {}

    Availability checkAvailability() const override { return Availability::Available; }
    bool supportsServiceType() const override { return true; }
    void showAvailabilityError() override {}
    void initialise(const Owner& owner, Listener listener) override;
    bool isSignedIn() const override { return account_.has_value(); }
    void signIn(SignInMode mode) override;
    void signOut() override;
    Leaderboards* leaderboards() override { return this; }
    CloudFiles* savedGames() override { return this; }

private:
    void submitScore(const std::string& board, int score) override;
    void showBoard(const std::string& board) override;

    void list(const Owner& owner, std::function<void(std::optional<Names>)> onAnswer) override;
    void open(const Owner& owner, const std::string& name,
              std::function<void(std::optional<Bytes>)> onAnswer) override;
    void create(const Owner& owner, const std::string& name, std::function<void(bool)> onAnswer) override;
    void save(const Owner& owner, CloudFile file, std::function<void(SaveResult)> onAnswer) override;

    void chooseAccount();
    /// Fails for an id that names no account.
    void signInAs(const std::string& id);
    void report(AccountEvent event);
    void fillBoard(Clip& screen, const std::string& board) const;
    /// Hands `answer` to `onAnswer` after about as long as a server would take.
    template <class Answer>
    void reply(const Owner& owner, std::function<void(Answer)> onAnswer, std::type_identity_t<Answer> answer);

    EventLoop& loop_;
    DialogQueue& dialogs_;
    DeviceMemory& memory_;
    Storage& folder_;
    Listener listener_;
    std::optional<LocalAccount> account_;
};

}  // namespace brindlemark
