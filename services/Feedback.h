// The feedback mail and the contact popups.
#pragma once

#include <string_view>

#include "platform/time/Owner.h"

namespace brindlemark {

class Links;
class ShellTimeline;
class Sounds;
struct Platform;
struct Settings;

class Feedback : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        ShellTimeline& timeline;
        Sounds& sounds;
        Links& links;
    };
    explicit Feedback(const Neighbours& neighbours) : use_(neighbours) {}

    /// Prepares the mail's subject and body in the current language.
    void ContactDetails();
    /// Hands the mail to the device's mail application. It plays no sound.
    void openMail();
    /// `popup` is "mailpop" or "mailpop1". It plays no sound.
    void showContactPanel(std::string_view popup);
    /// The contact buttons of the level selection and of a level: the tap sound, and `mailpop1`.
    void ContactFun1();

private:
    Neighbours use_;
};

}  // namespace brindlemark
