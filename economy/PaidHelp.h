// The six kinds of help that cost coins, and their panels.
#pragma once

#include "engine/contract/LevelHost.h"
#include "platform/time/Owner.h"

namespace brindlemark {

class ShellTimeline;
class Symbols;
class Wallet;
struct SavedState;
struct Settings;

class PaidHelp : public Owner {
public:
    struct Neighbours {
        const Settings& settings;
        SavedState& saved;
        Symbols& symbols;
        ShellTimeline& timeline;
        Wallet& wallet;
    };
    explicit PaidHelp(const Neighbours& neighbours) : use_(neighbours) {}

    /// Builds the panels, hidden.
    void buildPanels();
    void hidePanels();

    /// Whether that list holds the current level's number followed by `key`.
    bool isBought(BoughtHelp kind, int key) const;
    /// A beginner on the first level pays nothing.
    bool helpIsFree() const;
    void deductHintPuzzleCoins(HelpCallback callback, int level, int key, int kind);
    void deductnewHintPuzzleCoins(HelpCallback callback, int level, int kind);
    void deductSkipPuzzleCoins(HelpCallback callback, int level, int puzzle);
    void reduceSkip(HelpCallback callback, int level, int puzzle);
    void deductSkiplevelkeys(HelpCallback callback);
    void walkthroughFun(int level);
    void PuzzleVideoFun(int puzzle);

private:
    Neighbours use_;
};

}  // namespace brindlemark
