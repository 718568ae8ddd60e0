// The back key, and the panel that asks whether to leave the level or the game.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class Clip;
class EarnPanel;
class HostedLevel;
class PaidHelp;
class Promotion;
class ShellTimeline;
class Sounds;
struct Platform;
struct SavedState;

class ExitPanel : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        SavedState& saved;
        ShellTimeline& timeline;
        Sounds& sounds;
        HostedLevel& hostedLevel;
        EarnPanel& earnPanel;
        PaidHelp& paidHelp;
        Promotion& promotion;
    };
    explicit ExitPanel(const Neighbours& neighbours) : use_(neighbours) {}

    /// From here on the back key shows and hides the panel.
    void setUp();
    bool isUp() const;

private:
    Clip& panel() const;
    void buttonPressed();
    void chooseMessage();
    /// Hides the panel, and tells a level in play that it lies open again.
    void hide();
    void quitFun();
    /// The stay button.
    void Enter_in();
    /// Hides the popups that may have been open over the level.
    void panelfalse();

    Neighbours use_;
};

}  // namespace brindlemark
