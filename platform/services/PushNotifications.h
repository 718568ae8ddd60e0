// The device's cloud-messaging service. The device shows the notifications; the game reacts to none of them,
// nor to the outcome of a registration, so nothing is reported back.
#pragma once

#include <string>
#include <vector>

namespace brindlemark {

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

    virtual void setUp(const PushService& service) = 0;
    virtual PushAuthorisation authorisation() const = 0;
    /// The device asks the player, and remembers the answer.
    virtual void requestAuthorisation() = 0;
    virtual void registerDevice() = 0;
};

}  // namespace brindlemark
