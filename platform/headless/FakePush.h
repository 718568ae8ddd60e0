// A push-notification service that only notes what is asked of it.
#pragma once

#include <optional>

#include "platform/services/PushNotifications.h"

namespace brindlemark {

class FakePush : public PushNotifications {
public:
    PushAuthorisation status = PushAuthorisation::NotDetermined;

    std::optional<PushService> service;
    int prompts = 0;
    int registrations = 0;

    void setUp(const PushService& description) override { service = description; }
    PushAuthorisation authorisation() const override { return status; }
    void requestAuthorisation() override { ++prompts; }
    void registerDevice() override { ++registrations; }
};

}  // namespace brindlemark
