// What a watched advert pays. Nothing records who asked for it: that depends on the panel that is open.
#pragma once

namespace brindlemark {

class DailyReward;
class EarnPanel;
class HelpStateMachine;
class LockedLevelPanel;
class PaidHelp;
class RewardPopups;
class RewardedAdverts;
class ShellTimeline;
class Wallet;

class AdvertGrants {
public:
    struct Neighbours {
        ShellTimeline& timeline;
        LockedLevelPanel& lockedLevelPanel;
        Wallet& wallet;
        EarnPanel& earnPanel;
        PaidHelp& paidHelp;
        HelpStateMachine& helpStates;
        DailyReward& dailyReward;
        RewardPopups& rewardPopups;
        RewardedAdverts& rewardedAdverts;
    };
    explicit AdvertGrants(const Neighbours& neighbours) : use_(neighbours) {}

    /// Pays for an advert that a panel asked for. With no such panel open any more, it pays nothing.
    void doWatchVideoAction();
    /// Counts an advert that a daily ladder asked for.
    void countLadderAdvert();
    /// Asks for an advert for a level's own hint panel. It pays coins.
    void adsFun();

private:
    Neighbours use_;
    /// A level's own panel is the one that cannot be seen from here.
    bool levelAsked_ = false;
};

}  // namespace brindlemark
