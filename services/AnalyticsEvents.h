// Every event that the game logs. None identifies the player, and a device without a logger loses them all.
#pragma once

#include <string>

namespace brindlemark {

struct AnalyticsEvent;
struct Platform;

class AnalyticsEvents {
public:
    struct Neighbours {
        Platform& platform;
    };
    explicit AnalyticsEvents(const Neighbours& neighbours) : use_(neighbours) {}

    void setUp();

    void logPlayerEntryEvent();
    void logLanguageEvent(const std::string& language);
    void logRatingEvent(const std::string& tag);

    // Levels

    void logLevelStartEvent(int level);
    void logLevelEndEvent(int level);
    /// A download came from the first server, and from the fallback server.
    void logGameMORLOserver(const std::string& download);
    void logGameCLOUDserver(const std::string& download);

    // Coins

    /// What was spent in the level since it was last completed.
    void logSpendCoinsEvent(int coins, int level);
    void logSpendPuzzleCoinsEvent(int level);
    /// Help was paid for without its confirmation panel.
    void logHintcoinUsedEvent(const std::string& helpKind);
    void logDailyRewardAdEvent(const std::string& ladderSlot);

    // Adverts

    void logRewardAdRewardEvent(const std::string& placement);
    /// The interstitial was requested, and it failed to load.
    void logFullVideoRequestEvent();
    void logFullVideoRequestFailed();

    // The maker's other games

    void logMoreGameNewsEvent(const std::string& game);
    void logMoreGamesEvent(const std::string& page);
    void logMoreGameTitlePage(const std::string& text);

private:
    void log(const AnalyticsEvent& event);

    Neighbours use_;
};

}  // namespace brindlemark
