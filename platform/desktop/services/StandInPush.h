// Stands in for a push service: it asks for permission and remembers the answer. Nothing is ever delivered.
#pragma once

#include "platform/services/PushNotifications.h"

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

private:
    DialogQueue& dialogs_;
    DeviceMemory& memory_;
};

}  // namespace brindlemark
