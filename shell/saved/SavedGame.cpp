#include "shell/saved/SavedGame.h"

#include "economy/Wallet.h"
#include "platform/Platform.h"
#include "platform/display/Stage.h"
#include "shell/ShellTimeline.h"
#include "shell/saved/LevelRecords.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

void SavedGame::load() {
    SavedState& saved = use_.saved;
    const bool found = saved.record.read();
    // A record of an earlier version gets its mark on file before anything else can go wrong. Without a
    // record there is nothing to mark yet: the write after the ranges makes the file.
    if (saved.totalCoins.isStored()) {
        retriveDatas1();
    } else if (found) {
        saved.MainStorage();
    }
    use_.levelRecords.readFiles();
    saved.MainStorage();
    saved.save(saved.SessionNumber, saved.SessionNumber + 1);
}

void SavedGame::adopt(const Map& record) {
    use_.saved.record.sharedobj3 = record;
    retriveDatas1();
}

void SavedGame::retriveDatas1() {
    SavedState& saved = use_.saved;
    if (!saved.totalCoins.isStored()) return;

    const bool starting =
        use_.timeline.state() > ShellState::Declaration && use_.timeline.state() < ShellState::Title;
    const int currentLevel = saved.ssst;
    saved.record.restoreFields(starting ? MainRecord::Preferences::Keep : MainRecord::Preferences::Restore);
    // A level that is loading or hosted must not be stored or completed under another's number.
    if (levelIsUnderWay()) saved.ssst.set(currentLevel);
    use_.platform.stage.setLanguage(languageNumber(saved.Language.get()).value_or(kEnglish));
    if (!saved.ArrayChecked1) openStartedLevels();
    for (SavedList* list : saved.openedLevels()) list->keepEachOnce();
    use_.wallet.updateCoins();
}

bool SavedGame::levelIsUnderWay() const {
    return use_.timeline.isAt(ShellState::GamePage) || !use_.timeline["MC1"].children().empty();
}

// Earlier versions kept no `NLevelOpenedArr`.
void SavedGame::openStartedLevels() {
    SavedState& saved = use_.saved;
    for (int level = 1; level <= totalLevels; ++level) {
        if (saved.PlayingLevel.contains(level)) saved.NLevelOpenedArr.add(level);
    }
    saved.NLevelOpenedArr.put();
    saved.ArrayChecked1.set(true);
}

}  // namespace brindlemark
