// Stands in for a push service: it asks for permission and remembers the answer. Nothing is ever delivered.
#pragma once

#include "platform/services/PushNotifications.h"
#include "platform/time/Owner.h"

namespace brindlemark {

class DeviceMemory;
class DialogQueue;

class StandInPush : public PushNotifications {
public:
    StandInPush(DialogQueue& dialogs, DeviceMemory& memory) : dialogs_(dialogs), memory_(memory) {}

    void setUp(const PushService&) override {}
    PushAuthorisation authorisation() const override;
    void requestAuthorisation() override;
    void registerDevice() override {}
    bool supportsCloudMessaging() const override { return true; }
    void onAuthorisationChanged(const Owner& owner,
                                std::function<void(PushAuthorisation)> listener) override {
        changed_ = owner.guard(std::move(listener));
    }

private:
    void remember(bool allowed);

    std::function<void(PushAuthorisation)> changed_;
    DialogQueue& dialogs_;
    DeviceMemory& memory_;
};

}  // namespace brindlemark
