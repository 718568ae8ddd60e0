// The device's cloud-messaging service. The device shows the notifications; the game reacts to none of them,
// nor to the outcome of a registration, so nothing is reported back but the player's answer.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brindlemark {

class Owner;

struct PushService {
    struct Action {
        std::string identifier, title;
        bool destructive = false;
    };
    struct Category {
        std::string identifier;
        std::vector<Action> actions;
    };
    struct Channel {
        std::string identifier;
        std::string name;  ///< what the device's notification settings show
    };

    bool sandbox = false;
    bool showWhileActive = false;
    std::vector<Category> categories;
    std::vector<Channel> channels;
};

enum class PushAuthorisation { NotDetermined, Authorised, Denied, Other };

class PushNotifications {
public:
    virtual ~PushNotifications() = default;

    /// Whether the device can deliver through the cloud-messaging service, the one kind that the game uses.
    virtual bool supportsCloudMessaging() const = 0;
    virtual void setUp(const PushService& service) = 0;
    virtual PushAuthorisation authorisation() const = 0;
    /// The device asks the player, and remembers the answer.
    virtual void requestAuthorisation() = 0;
    virtual void registerDevice() = 0;
    /// Hears each later change of the answer, until `owner` ends.
    virtual void onAuthorisationChanged(const Owner& owner,
                                        std::function<void(PushAuthorisation)> listener) = 0;
};

}  // namespace brindlemark
