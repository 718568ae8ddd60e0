// A consent service that answers as it is told to. Its form draws nothing, and is dismissed by itself.
#pragma once

#include "platform/services/Consent.h"
#include "platform/time/EventLoop.h"

namespace brindlemark {

class FakeConsent : public Consent {
public:
    explicit FakeConsent(EventLoop& loop) : loop_(loop) {}

    /// Nothing makes the request fail.
    std::optional<ConsentInformation> information = ConsentInformation{ConsentStatus::NotRequired, true};
    bool formLoads = true;
    Time delay = 20ms;
    /// From the form's showing to its dismissal.
    Time readingTime = 1s;

    int formsShown = 0;

    void requestUpdate(const Owner& owner,
                       std::function<void(std::optional<ConsentInformation>)> onAnswer) override {
        loop_.after(owner, delay, [this, onAnswer] { onAnswer(information); });
    }
    void loadForm(const Owner& owner, std::function<void(bool)> onAnswer) override {
        loop_.after(owner, delay, [this, onAnswer] { onAnswer(formLoads); });
    }
    void showForm(const Owner& owner, std::function<void()> onDismissed) override {
        ++formsShown;
        loop_.after(owner, readingTime, std::move(onDismissed));
    }

private:
    EventLoop& loop_;
};

}  // namespace brindlemark
