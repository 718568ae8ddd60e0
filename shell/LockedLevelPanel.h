// The panel for a level that cannot be played yet. It opens the current level for keys.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class Clip;
class CloudSave;
class EarnPanel;
class LevelSelection;
class RewardedAdverts;
class ShellTimeline;
class Sounds;
class Wallet;
struct SavedState;

inline constexpr int REQUIRED_OPEN_LEVEL_KEYS = 10;

class LockedLevelPanel : public Owner {
public:
    struct Neighbours {
        SavedState& saved;
        ShellTimeline& timeline;
        Sounds& sounds;
        LevelSelection& levelSelection;
        Wallet& wallet;
        EarnPanel& earnPanel;
        CloudSave& cloudSave;
        RewardedAdverts& rewardedAdverts;
    };
    explicit LockedLevelPanel(const Neighbours& neighbours) : use_(neighbours) {}

    /// The panel's frames.
    enum Page { kFinishPrevious = 1, kNotAvailable, kEnoughKeys, kTooFewKeys };

    void show(Page page);
    /// Offers the current level for keys or, with too few, the ways to earn them.
    void cantUsefun();
    /// Spends the keys and starts the current level; with too few it shows the ways to earn them again.
    void openfunn();

private:
    Clip& panel() const;
    bool hasEnoughKeys() const;
    void closepanel();
    /// The get-keys button, and the watch-an-advert button.
    void refifub();
    void wadfub();

    Neighbours use_;
};

}  // namespace brindlemark
