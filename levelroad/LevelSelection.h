// The level-selection screen.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class ShellTimeline;
class Sounds;
class Symbols;
struct SavedState;

class LevelSelection : public Owner {
public:
    struct Neighbours {
        SavedState& saved;
        Symbols& symbols;
        ShellTimeline& timeline;
        Sounds& sounds;
    };
    explicit LevelSelection(const Neighbours& neighbours) : use_(neighbours) {}

    void enter();
    /// Redraws the two counters, while the screen is on show.
    void updateCoins1();
    /// Redraws the tiles, while the screen is on show.
    void levelCheck_fun2();
    /// Acts as a tap on that level's tile does: starts the level, or offers to open it.
    void LoadCheck1(int level);
    void hideBadge();

private:
    Neighbours use_;
};

}  // namespace brindlemark
