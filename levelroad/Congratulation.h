// The panel at a level's end: the chest, then the stars, then the prompts and the buttons.
#pragma once

#include "levelroad/LevelResult.h"
#include "platform/time/Owner.h"

namespace brindlemark {

class Clip;
class HostedLevel;
class LevelCompletion;
class LevelSelection;
class LinkConfirmation;
class LinkOpener;
class LockedLevelPanel;
class RateUs;
class ShellTimeline;
class SignIn;
class Sounds;
class Wallet;
struct Platform;
struct SavedState;
struct Settings;

class Congratulation : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        SavedState& saved;
        ShellTimeline& timeline;
        Sounds& sounds;
        LinkConfirmation& linkConfirmation;
        LockedLevelPanel& lockedLevelPanel;
        LevelSelection& levelSelection;
        HostedLevel& hostedLevel;
        LevelCompletion& levelCompletion;
        Wallet& wallet;
        RateUs& rateUs;
        SignIn& signIn;
        LinkOpener& linkOpener;
    };
    explicit Congratulation(const Neighbours& neighbours) : use_(neighbours) {}

    /// Fills the hosted level's result panel and starts its sequence.
    void show(const LevelResult& result);
    /// Ends the sequence wherever it is: the level is being left or played again.
    void dismiss();

    /// The chest or the stars are still running, and so the panel's buttons and the contact links wait.
    bool nextstop() const { return nextstop_; }
    int chestAmount() const { return NumofRewardsGiven(result_.coinsSpent); }

private:
    Clip& panel() const;
    void fillPanel();
    void showPromotionTile();
    /// Wires the buttons.
    void Nxtadd();
    /// Chooses how the sequence starts.
    void congpanstop();

    /// The chest: it is offered, stands open, is claimed, and its coins arrive.
    void rewardvisible();
    void EndReward();
    void calimclosefun();
    void NcoinanimStop();

    /// The stars: they start, the row reaches the label of star `number`, and they settle.
    void starnewfun();
    void reachStar(int number);
    void settleStars();

    /// The rate-us and sign-in prompts.
    void congpanelvisible();

    void NextlevelFun();
    void Home_btnCong();
    void Nplayagnfn();
    void RateCongFun();
    void newpromocongfun();

    Neighbours use_;
    LevelResult result_;
    bool nextstop_ = false;
};

}  // namespace brindlemark
