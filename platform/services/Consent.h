// The player's consent to advertising, and the form that asks for it. Every answer arrives as a later event.
#pragma once

#include <functional>
#include <optional>

namespace brindlemark {

class Owner;

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentInformation {
    /// `Obtained` means that the form was answered, whatever the answer.
    ConsentStatus status = ConsentStatus::Unknown;
    bool formAvailable = false;
};

class Consent {
public:
    virtual ~Consent() = default;

    /// Answers with nothing when the request fails.
    virtual void requestUpdate(const Owner& owner,
                               std::function<void(std::optional<ConsentInformation>)> onAnswer) = 0;
    virtual void loadForm(const Owner& owner, std::function<void(bool loaded)> onAnswer) = 0;
    /// Shows the loaded form. The service keeps the player's answer to itself.
    virtual void showForm(const Owner& owner, std::function<void()> onDismissed) = 0;
};

}  // namespace brindlemark
