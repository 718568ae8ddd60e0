// The level-selection screen: fifty tiles on three pages, the two counters and the contact row.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class Clip;
class EarnPanel;
class Feedback;
class Links;
class LockedLevelPanel;
class Notices;
class ShellTimeline;
class Sounds;
class Symbols;
class TitleScreen;
class Wallet;
struct Platform;
struct SavedState;

class LevelSelection : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        SavedState& saved;
        Symbols& symbols;
        ShellTimeline& timeline;
        Sounds& sounds;
        Links& links;
        Notices& notices;
        TitleScreen& titleScreen;
        LockedLevelPanel& lockedLevelPanel;
        Wallet& wallet;
        EarnPanel& earnPanel;
        Feedback& feedback;
    };
    explicit LevelSelection(const Neighbours& neighbours) : use_(neighbours) {}

    void enter();
    /// Redraws the two counters, while the screen is on show.
    void updateCoins1();
    /// Redraws the tiles, while the screen is on show.
    void levelCheck_fun2();
    /// Starts the current level or, when it is locked, offers to open it.
    void LoadCheck1(int level);
    /// Go to the loading page of the current level, with the tap sound and without.
    void GameLoadfun();
    void GameLoadfun1();
    void hideBadge();

private:
    /// The screen's content; null in every other state of the shell.
    Clip* levels() const;
    void wireControls(Clip& screen);
    /// Shows the page that holds the current level.
    void goTotalLevel();
    void showPage(int page);
    void nextPage() { turnPage(+1); }
    void prevPage() { turnPage(-1); }
    void turnPage(int step);
    /// A tap on a tile.
    void onSlideChange(int level);
    /// The home button, the coin counter and the key counter.
    void onclcikHomebtn2();
    void onclcikmcearn();
    void onclcikmcearn2();

    Neighbours use_;
};

}  // namespace brindlemark
