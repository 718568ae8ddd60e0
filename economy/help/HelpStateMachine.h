// Decides what follows when the player comes back to a level with more coins: from the earn panel, or from
// an advert that was watched at a help panel.
#pragma once

#include "economy/help/HelpState.h"
#include "economy/help/HelpTerms.h"

namespace brindlemark {

class EarnPanel;
class HostedLevel;
class PaidHelp;
class Wallet;

class HelpStateMachine {
public:
    struct Neighbours {
        HostedLevel& hostedLevel;
        Wallet& wallet;
        EarnPanel& earnPanel;
        PaidHelp& paidHelp;
    };
    explicit HelpStateMachine(const Neighbours& neighbours) : use_(neighbours) {}

    /// The road on which the player last went to the earn panel. It outlasts a return with too few coins.
    HelpState LevelID = HelpState::None;

    /// Resumes the level, or takes the waiting request up again, when the coins now suffice. It never
    /// grants a hint: the player asks for that again.
    void checkYouHaveEnoughCoins();

private:
    /// An open panel outranks the road.
    HelpState selectedState() const;
    void askAgain(HelpKind kind, int coinsNeeded);
    void backToLevel();

    Neighbours use_;
};

}  // namespace brindlemark
