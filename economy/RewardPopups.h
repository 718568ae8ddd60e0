// The popups on which a reward is claimed: for an advert of the earn panel, and for taking an update.
#pragma once

#include "economy/Currency.h"
#include "platform/time/Owner.h"

namespace brindlemark {

class Clip;
class EarnPanel;
class ShellTimeline;
class Sounds;
class UpdateChecker;
class Wallet;
struct Platform;
struct SavedState;
struct Settings;

class RewardPopups : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        SavedState& saved;
        ShellTimeline& timeline;
        Sounds& sounds;
        Wallet& wallet;
        UpdateChecker& updateChecker;
        EarnPanel& earnPanel;
    };
    explicit RewardPopups(const Neighbours& neighbours) : use_(neighbours) {}

    /// Shows `rewardpop` with one advert's worth. It stays, on any screen, until that is claimed; the claim
    /// pays what the earn panel's page earns at that moment.
    void rewardPopVis(Currency currency);
    /// Shows `rewardPanel` when the player was offered an update and now runs the published version, and
    /// hides it otherwise.
    void offerUpdateReward();
    /// Puts `rewardpop` back on its coin page with its flights at rest, unless a claim is on show.
    void putAway();

private:
    Clip& rewardpop() const;
    void showBalances();
    /// The claim, and the end of its flight.
    void RewardAdFun();
    void RCoinAnim();
    void ClaimBonus();

    Neighbours use_;
};

}  // namespace brindlemark
