// The popups on which a reward is claimed.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class ShellTimeline;
class Wallet;
struct SavedState;

class RewardPopups : public Owner {
public:
    struct Neighbours {
        SavedState& saved;
        ShellTimeline& timeline;
        Wallet& wallet;
    };
    explicit RewardPopups(const Neighbours& neighbours) : use_(neighbours) {}

    /// Shows `rewardPanel` when the player has just taken an update.
    void offerUpdateReward();
    /// Puts `rewardpop` and its coins at rest.
    void reset();

private:
    Neighbours use_;
};

}  // namespace brindlemark
