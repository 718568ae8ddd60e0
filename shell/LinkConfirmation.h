// Asks the player before an address is handed to the browser.
#pragma once

#include <string>

#include "platform/time/Owner.h"

namespace brindlemark {

class LinkOpener;
class ShellTimeline;
class Sounds;
struct Platform;
struct Settings;

class LinkConfirmation : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        ShellTimeline& timeline;
        Sounds& sounds;
        LinkOpener& linkOpener;
    };
    explicit LinkConfirmation(const Neighbours& neighbours) : use_(neighbours) {}

    void askFun(std::string url);
    /// Asks whether to open the store page with the maker's games.
    void promotionFun();

private:
    void onclickyes();
    void close();

    Neighbours use_;
    /// The address that is being asked about.
    std::string UrlGet_;
};

}  // namespace brindlemark
