// The player's game-services account, and the leaderboard.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class SettingsPanel;
class ShellTimeline;
struct Platform;
struct SavedState;

class SignIn : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        SavedState& saved;
        ShellTimeline& timeline;
        SettingsPanel& settingsPanel;
    };
    explicit SignIn(const Neighbours& neighbours) : use_(neighbours) {}

    void CheckPlayGamesServices();
    /// The device offers game services.
    bool isSupported() const;
    /// False too where it offers none.
    bool isSignedIn() const;
    void login();
    void signout();
    /// Shows `loginpopup`.
    void showPrompt();
    void showLeaderBoard();
    void submitScore();

private:
    Neighbours use_;
};

}  // namespace brindlemark
