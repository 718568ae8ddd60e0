// The title screen: its controls, and the offers that greet the player on it.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class DailyReward;
class EarnPanel;
class FirstRunChoice;
class HostedLevel;
class LinkConfirmation;
class Links;
class NewsPanel;
class Notices;
class RewardPopups;
class SettingsPanel;
class ShellTimeline;
class SignIn;
class Sounds;
class Wallet;
struct Platform;
struct SavedState;

class TitleScreen : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        SavedState& saved;
        ShellTimeline& timeline;
        Sounds& sounds;
        Links& links;
        Notices& notices;
        SettingsPanel& settingsPanel;
        LinkConfirmation& linkConfirmation;
        Wallet& wallet;
        EarnPanel& earnPanel;
        DailyReward& dailyReward;
        RewardPopups& rewardPopups;
        FirstRunChoice& firstRunChoice;
        SignIn& signIn;
        NewsPanel& newsPanel;
        HostedLevel& hostedLevel;
    };
    explicit TitleScreen(const Neighbours& neighbours) : use_(neighbours) {}

    void enter();
    /// Redraws the coin counter, while the title is on show.
    void showCoins();
    /// The news button, here and on the level selection.
    void onclicknews();

private:
    void wireControls();
    void startStarList();
    void askForDailyReward();
    void onclickstartFun();
    void levelbtnFun();
    void onEarnFun2();

    Neighbours use_;
    /// The daily reward has been asked for in this run.
    bool reward_called_ = false;
};

}  // namespace brindlemark
