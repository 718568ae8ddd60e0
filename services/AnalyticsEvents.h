// The events that the game logs.
#pragma once

#include <string>

#include "platform/time/Owner.h"

namespace brindlemark {

struct Platform;

class AnalyticsEvents : public Owner {
public:
    struct Neighbours {
        Platform& platform;
    };
    explicit AnalyticsEvents(const Neighbours& neighbours) : use_(neighbours) {}

    void setUp();
    void logPlayerEntryEvent();
    void logLevelStartEvent(int level);
    void logLevelEndEvent(int level);
    void logSpendCoinsEvent(int coins, int level);
    void logLanguageEvent(const std::string& language);
    void logGameMORLOserver(const std::string& name);
    void logGameCLOUDserver(const std::string& name);
    void logMoreGamesEvent(const std::string& text);
    void logMoreGameTitlePage(const std::string& text);
    void logRateEvent(const std::string& item);

private:
    Neighbours use_;
};

}  // namespace brindlemark
