// A push-notification service that only notes what is asked of it.
#pragma once

#include <optional>

#include "platform/services/PushNotifications.h"
#include "platform/time/Owner.h"

namespace brindlemark {

// Asking for permission changes no status here: it raises a counter, and the status moves when a
// test assigns it or calls answer().
class FakePush : public PushNotifications {
public:
    PushAuthorisation status = PushAuthorisation::NotDetermined;
    bool cloudMessaging = true;

    // Empty until setUp() is called; a later call replaces the description.
    std::optional<PushService> service;
    int prompts = 0;
    int registrations = 0;

    void setUp(const PushService& description) override { service = description; }
    PushAuthorisation authorisation() const override { return status; }
    void requestAuthorisation() override { ++prompts; }
    void registerDevice() override { ++registrations; }
    bool supportsCloudMessaging() const override { return cloudMessaging; }
    void onAuthorisationChanged(const Owner& owner,
                                std::function<void(PushAuthorisation)> listener) override {
        // There is room for one listener, so a second registration replaces the first.
        changed_ = owner.guard(std::move(listener));
    }

    bool isHeard() const { return static_cast<bool>(changed_); }
    /// The player answers in the device's settings.
    void answer(PushAuthorisation answer) {
        // Stored before the call, so that a listener reading authorisation() sees the new status.
        status = answer;
        if (changed_) changed_(answer);
    }

private:
    std::function<void(PushAuthorisation)> changed_;
};

}  // namespace brindlemark
