// The feedback mail and the contact popups.
#pragma once

#include <string>
#include <string_view>

#include "platform/time/Owner.h"

namespace brindlemark {

class LinkOpener;
class Links;
class ShellTimeline;
class Sounds;
class Symbols;
struct Platform;
struct Settings;

class Feedback : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        Symbols& symbols;
        ShellTimeline& timeline;
        Sounds& sounds;
        Links& links;
        LinkOpener& linkOpener;
    };
    explicit Feedback(const Neighbours& neighbours) : use_(neighbours) {}

    /// Hands the mail, in the language of the moment, to the device's mail application. It plays no sound.
    void openMail();
    /// `popup` is "mailpop" or "mailpop1". It plays no sound.
    void showContactPanel(std::string_view popup);
    /// The contact buttons of the level selection and of a level: the tap sound, and `mailpop1`.
    void ContactFun1();

private:
    struct Mail {
        std::string subj;
        /// The body: a form for the player to fill in.
        std::string MySpecs;
    };

    Mail ContactDetails() const;

    Neighbours use_;
};

}  // namespace brindlemark
