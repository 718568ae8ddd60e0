// Keeps a copy of the main record in the player's account. Only the number of completed levels says which
// side is ahead, and a cloud copy that is ahead is overwritten only when the player chooses so.
#pragma once

#include <string>

#include "platform/services/CloudFiles.h"
#include "services/CloudCopy.h"
#include "services/NetworkProbe.h"
#include "shell/Settings.h"

namespace brindlemark {

class CloudChooser;
class CloudIndicators;
class SavedGame;
class SignIn;
class Wallet;

class CloudSave : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        SavedState& saved;
        SavedGame& savedGame;
        Wallet& wallet;
        SignIn& signIn;
        CloudChooser& chooser;
        CloudIndicators& indicators;
    };
    explicit CloudSave(const Neighbours& neighbours) : use_(neighbours) {}

    /// The first check, unless `CloudCheck1` says that it has run: a cloud copy that is ahead is taken
    /// without a question, and any other is replaced.
    void checkAfterSignIn();
    /// Asks for an automatic upload. It is dropped when the player is signed out, the network is down or
    /// another is under way.
    void CheckNetBeforeSave();
    /// The settings panel's button: reads the cloud copy and lets the player choose.
    void CheckSnapShots();

    /// Uploads the main record over the copy that was read last, unless an upload is under way.
    void UpdateSavedGames();
    /// Makes the copy that was read last the device's saved game.
    void takeCloudCopy();
    /// Forgets every request under way, so that one account's answer never decides for another.
    void abandonCycle();

private:
    void CheckNetBeforeAutoSave();
    void AutoSave();
    /// Reads the cloud copy, with the save indicator on show if that is part of an upload.
    void AutoCheckSnapShot();
    void LoadSavedGames();
    void OpenSaveGame();
    void CreateSaveGame();
    void savedGamesOpenSuccessHandler(const Bytes& content);
    void endUpload();
    void failCycle();

    /// Null where the device keeps no saved games.
    CloudFiles* files() const;
    CloudFile upload() const;
    /// `handler`, for a request that ends the cycle unless it is answered in time.
    template <class Handler>
    auto inTime(Handler handler);

    Neighbours use_;
    NetworkProbe uploadProbe_{use_.platform, use_.settings.reachabilityUrl, [this] { AutoSave(); }};
    NetworkProbe firstCheckProbe_{use_.platform, use_.settings.reachabilityUrl,
                                  [this] { AutoCheckSnapShot(); }};
    Owner requests_{*this};

    /// The name and the content of the saved game that was read last.
    std::string savedGame_;
    CloudCopy copy_;
    /// The read under way is the first check.
    bool isAutoCheck_ = false;
    /// An automatic upload's cycle is under way.
    bool LoadAndSave_ = false;
    /// An upload has not been answered yet.
    bool isSaving_ = false;
};

}  // namespace brindlemark
