// Hands addresses to the device's browser or mail application, and tells the player when none took one.
#pragma once

#include <string>

#include "platform/time/Owner.h"

namespace brindlemark {

class ShellTimeline;
struct Platform;

class LinkOpener : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        ShellTimeline& timeline;
    };
    explicit LinkOpener(const Neighbours& neighbours) : use_(neighbours) {}

    /// Whether the device took the address. When it did not, a notice in the player's language comes and goes
    /// by itself, over whatever is on show: it names the browser, or for a mailto address the mail program.
    /// Nothing that is paid for the page may be taken then.
    bool open(const std::string& url);

private:
    /// `kind` is the frame of the notice's plate: "page" or "mail".
    void showNotice(const char* kind);

    Neighbours use_;
};

}  // namespace brindlemark
