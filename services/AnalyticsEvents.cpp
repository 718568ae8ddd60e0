/*
 * Turns what happens in the game into named events with text parameters, and hands them to the
 * platform's logger through `log`. Without a logger nothing is sent, and callers need no check of
 * their own. `setUp` has to come before the first event, as a logger that is not initialised loses
 * it.
 */
#include "services/AnalyticsEvents.h"

#include "platform/Platform.h"
#include "platform/services/Analytics.h"

namespace brindlemark {

void AnalyticsEvents::setUp() {
    if (use_.platform.analytics) use_.platform.analytics->initialise();
}

void AnalyticsEvents::log(const AnalyticsEvent& event) {
    if (use_.platform.analytics) use_.platform.analytics->log(event);
}

void AnalyticsEvents::logPlayerEntryEvent() {
    log({kAppOpenEvent, {{VALUE, "Player Entry"}}});
}

void AnalyticsEvents::logLanguageEvent(const std::string& language) {
    log({"LANGUAGE", {{ITEM_ID, language}, {CONTENT_TYPE, "LANGUAGE SELECTED"}}});
}

void AnalyticsEvents::logRatingEvent(const std::string& tag) {
    log({"RATE", {{ITEM_ID, tag}, {CONTENT_TYPE, "RATING_EVENT"}}});
}

void AnalyticsEvents::logLevelStartEvent(int level) {
    // Parameters are text, so level 12 is sent as the string `12`.
    log({"LEVELS_START", {{LEVEL_NAME, std::to_string(level)}, {CONTENT_TYPE, "LEVEL_STARTED"}}});
}

void AnalyticsEvents::logLevelEndEvent(int level) {
    log({"LEVELS_END", {{LEVEL_NAME, std::to_string(level)}, {CONTENT_TYPE, "LEVEL_ENDED"}}});
}

void AnalyticsEvents::logGameMORLOserver(const std::string& download) {
    // `LEVEL_NAME` carries the download here, not a level.
    log({"MORLO_GAME_SERVER", {{LEVEL_NAME, download}, {CONTENT_TYPE, "MORLO_GAME_SERVER"}}});
}

void AnalyticsEvents::logGameCLOUDserver(const std::string& download) {
    log({"CLOUD_SERVER", {{LEVEL_NAME, download}, {CONTENT_TYPE, "CLOUD_SERVER"}}});
}

void AnalyticsEvents::logSpendCoinsEvent(int coins, int level) {
    // Amount and level share one parameter: 50 coins in level 12 give `50_in_L12`. No
    // `CONTENT_TYPE` is sent.
    log({"COINS_SPENT", {{ITEM_ID, std::to_string(coins) + "_in_L" + std::to_string(level)}}});
}

void AnalyticsEvents::logSpendPuzzleCoinsEvent(int level) {
    // The item is the level; the number of coins is not sent.
    log({"PUZZLESKIPCOINS_SPENT",
         {{ITEM_ID, std::to_string(level)}, {CONTENT_TYPE, "PUZZLESKIPCOINS_SPENT"}}});
}

void AnalyticsEvents::logHintcoinUsedEvent(const std::string& helpKind) {
    log({"HINT_CASH", {{ITEM_ID, helpKind}, {CONTENT_TYPE, "HINT_CASH"}}});
}

void AnalyticsEvents::logDailyRewardAdEvent(const std::string& ladderSlot) {
    log({"Daily_RewardAd", {{ITEM_ID, ladderSlot}, {CONTENT_TYPE, "Daily_RewardAd"}}});
}

void AnalyticsEvents::logRewardAdRewardEvent(const std::string& placement) {
    log({"REWARDED_AD", {{ITEM_ID, placement}, {CONTENT_TYPE, "REWARDED_AD"}}});
}

void AnalyticsEvents::logFullVideoRequestEvent() {
    // `AdvertSetup` logs this right after it asks for the interstitial to load, and the failure
    // below if that load fails. Both carry the same `ITEM_ID`, so the event name and
    // `CONTENT_TYPE` tell them apart.
    log({"INTERSTITIAL_AD-REQUEST",
         {{ITEM_ID, "INTERSTITIAL_AD"}, {CONTENT_TYPE, "INTERSTITIAL_AD_REQUEST"}}});
}

void AnalyticsEvents::logFullVideoRequestFailed() {
    log({"INTERSTITIAL_AD-FAIL", {{ITEM_ID, "INTERSTITIAL_AD"}, {CONTENT_TYPE, "INTERSTITIAL_AD_FAILED"}}});
}

void AnalyticsEvents::logMoreGameNewsEvent(const std::string& game) {
    log({"MOREGAME_NEWS", {{ITEM_ID, game}, {CONTENT_TYPE, "MOREGAME_NEWS_EVENT"}}});
}

void AnalyticsEvents::logMoreGamesEvent(const std::string& page) {
    log({"MORE_GAMES", {{ITEM_ID, page}, {CONTENT_TYPE, "MORE_GAMES"}}});
}

void AnalyticsEvents::logMoreGameTitlePage(const std::string& text) {
    // The text is the whole content of this event, which has no `CONTENT_TYPE`.
    log({"TITLE_MOREGAMESNEW", {{ITEM_ID, text}}});
}

}  // namespace brindlemark
