// Stands in for a consent service: consent is required until its form has been answered once.
#pragma once

#include "platform/services/Consent.h"
#include "platform/time/EventLoop.h"

namespace brindlemark {

class DeviceMemory;
class DialogQueue;

class StandInConsent : public Consent {
public:
    StandInConsent(EventLoop& loop, DialogQueue& dialogs, DeviceMemory& memory)
        : loop_(loop), dialogs_(dialogs), memory_(memory) {}

    void requestUpdate(const Owner& owner,
                       std::function<void(std::optional<ConsentInformation>)> onAnswer) override;
    void loadForm(const Owner& owner, std::function<void(bool)> onAnswer) override;
    void showForm(const Owner& owner, std::function<void()> onDismissed) override;

private:
    EventLoop& loop_;
    DialogQueue& dialogs_;
    DeviceMemory& memory_;
};

}  // namespace brindlemark
