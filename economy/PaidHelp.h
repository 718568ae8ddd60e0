// The one flow of the six kinds of help that cost coins, from the level's request through the panel to the
// sale. How the kinds differ is in help/HelpTerms.h.
#pragma once

#include <map>

#include "economy/help/HelpPanel.h"
#include "economy/help/HelpRequest.h"

namespace brindlemark {

class AnalyticsEvents;
class EarnPanel;
class HelpSale;
class HelpStateMachine;
class HostedLevel;
class RewardedAdverts;
class Wallet;

class PaidHelp {
public:
    struct Neighbours {
        SavedState& saved;
        Symbols& symbols;
        ShellTimeline& timeline;
        Sounds& sounds;
        HostedLevel& hostedLevel;
        Wallet& wallet;
        EarnPanel& earnPanel;
        HelpSale& sale;
        HelpStateMachine& states;
        RewardedAdverts& rewardedAdverts;
        AnalyticsEvents& analytics;
    };
    explicit PaidHelp(const Neighbours& neighbours) : use_(neighbours) {}

    /// An advert has just paid. The next request that finds enough coins clears this and ends, unanswered.
    bool videoseen = false;

    /// Builds the panels, hidden.
    void buildPanels();
    void hidePanels();
    /// Hides the panels of the help that a level asks for: hints, and skips.
    void hideInLevelPanels();
    bool isOpen(HelpKind kind) const;
    /// Redraws the balance on the panels.
    void showCoins();

    // The level's side; see LevelHost. All help is for the current level, whatever `level` says.

    bool isBought(BoughtHelp kind, int key) const;
    bool helpIsFree() const;
    void deductHintPuzzleCoins(HelpCallback callback, int level, int key, int kind);
    void deductnewHintPuzzleCoins(HelpCallback callback, int level, int kind);
    void deductSkipPuzzleCoins(HelpCallback callback, int level, int puzzle);
    void reduceSkip(HelpCallback callback, int level, int puzzle);
    void deductSkiplevelkeys(HelpCallback callback);
    void walkthroughFun(int level);
    void PuzzleVideoFun(int puzzle);

    // The state machine's side

    int priceOf(HelpKind kind) const;
    /// Runs the latest request of that kind from its start.
    void offer(HelpKind kind);
    void resumeLevel();

private:
    void ask(HelpRequest request);
    /// Deals with a request that needs no coins, and says whether this is one.
    bool offerFree(const HelpRequest& request);
    void offerWithTooFewCoins(HelpKind kind);
    bool canPay(HelpKind kind) const;
    void show(HelpKind kind, HelpPanel::Page page);

    void pressed(HelpKind kind, HelpPanel::Button button);
    void confirm(HelpKind kind);
    void watchAdvert(HelpKind kind);
    void decline(HelpKind kind);
    void charge(HelpKind kind);
    /// A hint that would show nothing is neither charged nor given.
    bool stillShowsSomething(const HelpRequest& request) const;
    void goEarning(HelpKind kind);

    Neighbours use_;
    std::map<HelpKind, HelpPanel> panels_;
    /// The latest of each kind.
    std::map<HelpKind, HelpRequest> requests_;
};

}  // namespace brindlemark
