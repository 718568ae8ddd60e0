#include "services/AnalyticsEvents.h"

namespace brindlemark {

void AnalyticsEvents::setUp() {}

void AnalyticsEvents::logPlayerEntryEvent() {}

void AnalyticsEvents::logLevelStartEvent(int) {}

void AnalyticsEvents::logLevelEndEvent(int) {}

void AnalyticsEvents::logSpendCoinsEvent(int, int) {}

void AnalyticsEvents::logLanguageEvent(const std::string&) {}

void AnalyticsEvents::logGameMORLOserver(const std::string&) {}

void AnalyticsEvents::logGameCLOUDserver(const std::string&) {}

void AnalyticsEvents::logMoreGamesEvent(const std::string&) {}

void AnalyticsEvents::logMoreGameTitlePage(const std::string&) {}

void AnalyticsEvents::logRateEvent(const std::string&) {}

}  // namespace brindlemark
