// The copy of the main record in the player's account.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class SavedGame;
class SignIn;
struct Platform;
struct SavedState;

class CloudSave : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        SavedState& saved;
        SavedGame& savedGame;
        SignIn& signIn;
    };
    explicit CloudSave(const Neighbours& neighbours) : use_(neighbours) {}

    /// Uploads the main record, when the player is signed in and the network is up.
    void CheckNetBeforeSave();
    /// The settings panel's button that loads the cloud copy.
    void CheckSnapShots();

private:
    Neighbours use_;
};

}  // namespace brindlemark
