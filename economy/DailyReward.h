// The daily reward: when it is due, by the date service's clock, and the panel that holds its two ladders.
#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "economy/daily/Ladder.h"

namespace brindlemark {

class RewardedAdverts;
class ShellTimeline;
struct Settings;
enum class ServiceDate;

class DailyReward : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        SavedState& saved;
        ShellTimeline& timeline;
        Sounds& sounds;
        Wallet& wallet;
        RewardedAdverts& rewardedAdverts;
        AnalyticsEvents& analytics;
    };
    explicit DailyReward(const Neighbours& neighbours) : use_(neighbours) {}

    /// Wires the panel and builds its ladders, once for the run.
    void setUp();

    /// Shows the panel when a reward is due, or else asks the date service whether one is by now.
    void dailyreward();
    /// Shows a reward that fell due while the player was away from the title.
    void showWaitingReward();
    /// Counts a watched advert for the ladder that was tapped last.
    void countAdvert();
    void showBalances();

private:
    /// The service's time in seconds; nothing when the request failed or its answer is no time.
    using TimeHandler = std::function<void(std::optional<double> seconds)>;

    void askTime(TimeHandler answered);
    ServiceDate judge(double now) const;
    /// The check request, and the request for the time of a showing.
    void gettime();
    void gettime1();

    Clip& panel() const;
    void showOnTitle();
    void show();
    /// The day's gifts are no longer on offer: the player has taken one, or left.
    void useUpDay();
    void noteDate();
    void addLadder(const LadderTerms& terms);
    void tapTile(Ladder& ladder, int slot);
    void rewardLanded();
    void AutocloseDailyReward();
    void askBeforeLeaving(bool ask);

    Neighbours use_;
    std::deque<Ladder> ladders_;
    Ladder* tappedLast_ = nullptr;
    bool waitsForTitle_ = false;
    /// The time of the last showing has been asked for, and is not stored yet.
    bool storingTime_ = false;
    Owner loadingNote_{*this};
};

}  // namespace brindlemark
