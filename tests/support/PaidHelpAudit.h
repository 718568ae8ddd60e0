// Buys the special hint and the hint in each different state that a game passes through, and expects to see
// whatever was paid for. A state is the level's record together with the room or view on show, so the moments
// in the middle of an animation that closes a view or opens a door are states of their own.
//
//     PaidHelpAudit audit(game, player, follower);
//     ...play, for instance follower.playToExit()...
//     EXPECT_GT(audit.specialHintsBought(), 0);
//
// The hint that it buys is the one that the player would ask for next, so a hint follower plays on
// undisturbed.
#pragma once

#include <set>

#include "tests/support/HintFollower.h"

namespace brindlemark {

class PaidHelpAudit {
public:
    PaidHelpAudit(TestGame& game, LevelPlayer& player, const HintFollower& follower);
    ~PaidHelpAudit() { player_.onMoment = nullptr; }

    int specialHintsBought() const { return specialHints_; }
    int hintsBought() const { return hints_; }

private:
    void auditIfNew();
    /// Presses the button when the player could, and says whether that took coins.
    bool buysWith(const Clip& control);
    std::string state() const;

    TestGame& game_;
    LevelPlayer& player_;
    const HintFollower& follower_;
    std::set<std::string> seen_;
    bool auditing_ = false;
    int specialHints_ = 0, hints_ = 0;
};

}  // namespace brindlemark
