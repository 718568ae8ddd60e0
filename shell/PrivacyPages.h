// The popup that tells the player, on two pages, what the game stores and what it sends.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class Clip;
class Feedback;
class ShellTimeline;
class Sounds;
struct Platform;

class PrivacyPages : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        ShellTimeline& timeline;
        Sounds& sounds;
        Feedback& feedback;
    };
    explicit PrivacyPages(const Neighbours& neighbours) : use_(neighbours) {}

    /// Opens the popup on its first page.
    void ShowPrivacyPop();

private:
    Clip& popup() const;
    void NextPage();
    void PrevPage();
    /// Slides the strip to `x`. Neither page button shows until it is there; then `wayBack` does.
    void turnTo(float x, const char* wayBack);
    void ClsPopup();
    /// The contact link on the second page.
    void PrivacyCtFun();

    Neighbours use_;
    Owner turning_{*this};
};

}  // namespace brindlemark
