// The player's game-services account, the popup that invites signing in, and the leaderboard.
#pragma once

#include "platform/services/GameServices.h"
#include "platform/time/Owner.h"

namespace brindlemark {

class CloudIndicators;
class CloudSave;
class SettingsPanel;
class ShellTimeline;
class Sounds;
struct Platform;
struct SavedState;
struct Settings;

class SignIn : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        SavedState& saved;
        ShellTimeline& timeline;
        Sounds& sounds;
        SettingsPanel& settingsPanel;
        CloudSave& cloudSave;
        CloudIndicators& cloudIndicators;
    };
    explicit SignIn(const Neighbours& neighbours) : use_(neighbours) {}

    /// Starts the client, and signs the player in if that needs no question.
    void CheckPlayGamesServices();
    /// The device offers game services.
    bool isSupported() const;
    /// What the client says now; false where there is none.
    bool isSignedIn() const;
    /// A sign-in has succeeded in this run. Signing out does not change that.
    bool isConnectedToGames() const { return isConnectedToGames_; }
    /// No sign-in has succeeded since the start, the last failure or the last sign-out.
    bool isSignInFailed() const { return isSignInFailed_; }

    /// Shows `loginpopup`.
    void showPrompt();
    /// The sign-in buttons.
    void login() { signIn(); }
    /// Signs out, and then lets the player choose again.
    void signout();

    /// Shows the leaderboard or, to a player who is not signed in, the prompt.
    void showLeaderBoard();
    /// Posts the number of completed levels.
    void submitScore();

private:
    /// Whether the device's own services are available. It offers any remedy that the device has.
    bool CheckPlayGamesIntalled();
    /// Lets the player choose an account.
    void signIn();
    void onAccountEvent(AccountEvent event);
    void initialisedHandler();
    void signInSuccessHandler();
    void gameServices_signOutSuccessHandler();
    void takeSignIn();
    void closePrompt();

    Neighbours use_;
    bool isSignInFailed_ = true;
    bool isConnectedToGames_ = false;
};

}  // namespace brindlemark
