/*
 * Turns a finished or skipped level into a result, puts it on file, and only then reports it and
 * opens the congratulation panel. `shared_object` is the way in and fixes that order: grading
 * reads the spent coins before clearing them, and reporting relies on the count of completed
 * levels that recording has just updated. `congsound` is also called by the panel, to bring the
 * music back after the chest.
 */
#include "levelroad/LevelCompletion.h"

#include "engine/contract/LevelContainer.h"
#include "levelroad/Congratulation.h"
#include "levelroad/HostedLevel.h"
#include "levelroad/StoredPackages.h"
#include "services/AnalyticsEvents.h"
#include "services/CloudSave.h"
#include "services/Promotion.h"
#include "services/SignIn.h"
#include "shell/Sounds.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

/// With this many levels completed, the maker's new game may be promoted.
constexpr int kLevelsBeforePromotion = 3;

int countCompleted(const SavedState& saved) {
    int count = 0;
    for (int level = 1; level <= totalLevels; ++level) count += saved.isCompleted(level) ? 1 : 0;
    return count;
}

}  // namespace

void LevelCompletion::shared_object(int level, int score) {
    LevelContainer* container = use_.hostedLevel.gamecontainer();
    if (!container) return;
    container->stopClock();

    const LevelResult result = grade(level, container->timeCount(), score);
    record(result);
    use_.sounds.stopAll();
    congsound();
    use_.sounds.Playsound("Trumpet");
    // Its end is logged once it is on file and can be heard.
    report(result);
    use_.congratulation.show(result);
}

// A skipped level keeps the default stars and score, and `starCount` stays as it was. The spent
// coins are copied into the result before the counter returns to zero, because the chest's amount
// is worked out from that copy.
LevelResult LevelCompletion::grade(int level, int seconds, int score) {
    LevelResult result{.level = level, .seconds = seconds, .skipped = use_.saved.levelComplete};
    if (!result.skipped) {
        result.stars = starCount = starcountfun(seconds);
        result.score = shownScore(score, result.stars);
    }
    result.coinsSpent = use_.saved.SpentCount.at(level);
    use_.saved.SpentCount.setAt(level, 0);
    return result;
}

void LevelCompletion::record(const LevelResult& result) {
    SavedState& saved = use_.saved;
    const int level = result.level;
    saved.DeleteCheckArray.append(level);
    use_.storedPackages.DeleteFileCheck(level);

    // The level's saved progress is emptied, so the next visit starts afresh.
    saved.record.sharedobj3.set(levelKey(level), Map());
    saved.completed.mark(levelKey(level));
    // Counted after the mark above, so this level is included; a replay leaves the count
    // unchanged.
    saved.LearderValue.set(countCompleted(saved));
    if (!result.skipped) saved.StarArray1.setAt(level, result.stars);
    saved.openLevel(level + 1);
    // After the last level the entry stays put, as there is no next one.
    if (level != totalLevels) saved.lastEntryNo.set(level + 1);
    saved.MainStorage();
}

void LevelCompletion::report(const LevelResult& result) {
    // Tests for exactly three, so the promotion is not offered at four or more, but a replay while
    // the count stands at three offers it again.
    if (use_.saved.LearderValue == kLevelsBeforePromotion && !use_.saved.remindLater) {
        use_.promotion.newgamepromotionHandler();
    }
    use_.analytics.logSpendCoinsEvent(result.coinsSpent, result.level);
    use_.analytics.logLevelEndEvent(result.level);
    if (use_.signIn.isSignedIn()) use_.signIn.submitScore();
    use_.cloudSave.CheckNetBeforeSave();
}

void LevelCompletion::congsound() {
    const LevelContainer* level = use_.hostedLevel.gamecontainer();
    // Leaves the music alone unless the level is on its result page. The effects switch, not the
    // music switch, decides whether this tune plays.
    if (!level || !level->isAt(levelState::kCong)) return;
    if (use_.saved.effctsound) {
        use_.sounds.playMusic("congg_1");
    } else {
        use_.sounds.stopMusic();
    }
}

}  // namespace brindlemark
