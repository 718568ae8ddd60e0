// The player's game-services account on the device. Every answer arrives as a later event.
#pragma once

#include <functional>

namespace brindlemark {

class CloudFiles;
class Leaderboards;
class Owner;

/// The state of the device's own services, on which game services stand.
enum class Availability { Available, UserCanResolve, Unavailable };

enum class AccountEvent { Initialised, SignedIn, SignInFailed, SignedOut };

enum class SignInMode {
    Silent,       ///< takes the account that was used last, and asks nothing
    Interactive,  ///< lets the player choose an account
};

class GameServices {
public:
    using Listener = std::function<void(AccountEvent)>;

    virtual ~GameServices() = default;

    virtual Availability checkAvailability() const = 0;
    /// Whether the device offers the one kind of game service that the game uses: its own, with saved games.
    virtual bool supportsServiceType() const = 0;
    /// The device's dialog for a failure that the user can resolve.
    virtual void showAvailabilityError() = 0;

    /// Starts the client, with saved games enabled. From then on `listener` hears its events, `Initialised`
    /// first, until `owner` ends.
    virtual void initialise(const Owner& owner, Listener listener) = 0;
    virtual bool isSignedIn() const = 0;
    /// Ends in `SignedIn` or `SignInFailed`.
    virtual void signIn(SignInMode mode) = 0;
    /// Ends in `SignedOut`.
    virtual void signOut() = 0;

    // Null where the device does not offer them.
    virtual Leaderboards* leaderboards() = 0;
    virtual CloudFiles* savedGames() = 0;
};

}  // namespace brindlemark
