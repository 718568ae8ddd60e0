// The panel in which coins and keys are earned.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class ShellTimeline;
class Sounds;
class Symbols;
struct SavedState;

class EarnPanel : public Owner {
public:
    struct Neighbours {
        SavedState& saved;
        Symbols& symbols;
        ShellTimeline& timeline;
        Sounds& sounds;
    };
    explicit EarnPanel(const Neighbours& neighbours) : use_(neighbours) {}

    /// Builds the panel, hidden.
    void calEarnPage();
    /// Opens the panel. `state` is the help request that waits for the coins.
    void earnCoins(int state = 0);
    /// Turn it to its coins page, and to its keys page.
    void earnfun1();
    void earnfun2();
    /// Opens it on its coins page, and on its keys page, for no help request.
    void coinPanel();
    void keyPanel();
    /// Hides the panel, if it has been built.
    void hide();

private:
    Neighbours use_;
};

}  // namespace brindlemark
