// Everything that survives a restart, apart from the progress inside a level: each key of the main record,
// with its type and its value on a new game.
#pragma once

#include <array>
#include <limits>

#include "shell/Levels.h"
#include "shell/saved/FailedWrites.h"
#include "shell/saved/Saved.h"

namespace brindlemark {

struct SavedState {
    explicit SavedState(Storage& storage) : record(storage) {}

    /// Rewrites the main record's file. A failure is absorbed; the next call writes everything again.
    void MainStorage() {
        totalCoins.put();
        failedWrites.note(MainRecord::kFile, record.write());
    }
    /// Sets a field and writes the file.
    template <class T>
    void save(Saved<T>& field, std::type_identity_t<T> value) {
        field.set(std::move(value));
        MainStorage();
    }
    bool isCompleted(int level) const { return completed.has(levelKey(level)); }
    /// Adds the level to the three lists of opened levels, each of which holds it once.
    void openLevel(int level) {
        for (SavedList* list : openedLevels()) list->add(level);
    }
    std::array<SavedList*, 3> openedLevels() {
        return {&RarrWaitingRemove, &LevelOpenedArr, &NLevelOpenedArr};
    }

    MainRecord record;
    FailedWrites failedWrites;

    // The shell

    /// A coin counter of earlier versions. A record is restored only when it holds this key.
    Saved<int> totalCoins{record, "tcoin", 40};
    /// The level records, ten levels to a range. Their own files outrank these copies.
    std::array<Saved<Map>, 5> ranges{{{record, "Object1to10"},
                                      {record, "Object11to20"},
                                      {record, "Object21to30"},
                                      {record, "Object31to40"},
                                      {record, "Object41to50"}}};
    /// The current level.
    Saved<int> ssst{record, "ssst", 1};
    Saved<std::string> Language{record, "Language", "english", Restore::Preference};
    /// The language's number, twice: `Langstr` is empty until the player has chosen.
    Saved<std::string> Langstr{record, "Langstr", "", Restore::Preference};
    Saved<int> str3{record, "str3", 1, Restore::Preference};
    Saved<bool> LangPanelSaw{record, "LangPanelSaw"};
    Saved<bool> bgsoundon{record, "bgsoundon", true, Restore::Preference};
    Saved<bool> effctsound{record, "effctsound", true, Restore::Preference};
    /// The number of launches, this one included.
    Saved<std::uint32_t> SessionNumber{record, "SessionNumber"};
    Saved<std::string> server{record, "server", "local"};

    // The level road

    /// "Game<N>" for a completed level, "Rew<N>" for a claimed chest, and the announced games looked at.
    SavedMarks completed{record, "completed"};
    /// The version of each level's stored package.
    SavedFamily<int> L{record, "L", totalLevels, 1};
    /// The opened levels. The first list decides which tiles can be played.
    SavedList NLevelOpenedArr{record, "NLevelOpenedArr"};
    SavedList LevelOpenedArr{record, "LevelOpenedArr"};
    SavedList RarrWaitingRemove{record, "RarrWaitingRemove"};
    /// The levels that were started from a tile.
    SavedList PlayingLevel{record, "PlayingLevel"};
    /// `PlayingLevel` has been copied into `NLevelOpenedArr`, which happens once.
    Saved<bool> ArrayChecked1{record, "ArrayChecked1"};
    /// The level that Play continues.
    Saved<int> lastEntryNo{record, "lastEntryNo", 1};
    /// The number of completed levels.
    Saved<int> LearderValue{record, "LearderValue"};
    SavedByLevel StarArray1{record, "StarArray1", 0};
    /// The completed levels whose stored packages are deleted.
    SavedList DeleteCheckArray{record, "DeleteCheckArray"};
    SavedByLevel PROGRESS_COUNT{record, "PROGRESS_COUNT", totalLevels};
    /// The current level was finished by a paid skip.
    Saved<bool> levelComplete{record, "levelComplete"};
    /// The frame of the result panel's promotion tile.
    Saved<std::uint32_t> fpromo1{record, "fpromo1", 1};

    // The economy

    /// The coins, and the keys.
    Saved<double> TotalHintCount{record, "TotalHintCount", 50};
    Saved<int> NewTotalKeyCount{record, "NewTotalKeyCount"};
    /// A counter of earlier versions, carried along unchanged.
    Saved<double> TotalEnergyCount{record, "TotalEnergyCount", 125};
    /// The coins spent in each level since it was last completed.
    SavedByLevel SpentCount{record, "SpentCount", 101};
    /// Help that was bought, and is free from then on.
    SavedList arrWalkthroughEnabled{record, "arrWalkthroughEnabled"};
    SavedList arrpuzzvideoEnabled{record, "arrpuzzvideoEnabled"};
    SavedList SSKarrShownHint{record, "SSKarrShownHint"};
    SavedList SarrShownHint{record, "SarrShownHint"};
    SavedList ZSarrShownHint{record, "ZSarrShownHint"};
    SavedList ZnewSarrShownHint{record, "ZnewSarrShownHint"};
    /// The do-not-ask-again boxes of the help panels.
    Saved<bool> dontshow_hintvar1{record, "dontshow_hintvar1", false, Restore::Always};
    Saved<bool> dontshow_hintvar2{record, "dontshow_hintvar2"};
    Saved<bool> dontshow_puzzlevideovar{record, "dontshow_puzzlevideovar"};
    Saved<bool> dontshow_skipvar{record, "dontshow_skipvar", false, Restore::Always};
    Saved<bool> dontshow_videovar{record, "dontshow_videovar", false, Restore::Always};
    Saved<bool> Beginner_var{record, "Beginner_var"};
    Saved<bool> Expert_var{record, "Expert_var"};
    /// The choice between beginner and expert has been offered.
    Saved<bool> Begpop_var{record, "Begpop_var"};
    /// The title has asked for the daily reward since that choice.
    Saved<bool> dummyvar24{record, "dummyvar24"};
    /// The player has given the rate-us prompt a star.
    Saved<bool> ULrateusstar{record, "ULrateusstar"};
    Saved<int> ULrateusstar11{record, "ULrateusstar11"};
    /// The daily ladders' claimed tiles, and the adverts watched for them.
    SavedFamily<bool> FreeCoin{record, "FreeCoin", 5};
    SavedFamily<bool> FreeKey{record, "FreeKey", 5};
    Saved<int> videoadcount{record, "videoadcount"};
    Saved<int> videokeyadcount{record, "videokeyadcount"};
    /// A day's daily reward is due, or shown and not yet taken from or left.
    Saved<bool> gift_Timer_checked{record, "gift_Timer_checked", true};
    Saved<double> gift_opened_server_Time{record, "gift_opened_server_Time"};
    /// The device's date at the last showing of the daily reward, month from 1.
    Saved<int> Day_Before{record, "Day_Before"};
    Saved<int> Month_Before{record, "Month_Before"};
    Saved<int> Year_Before{record, "Year_Before"};

    // Online services

    Saved<bool> consent_showed{record, "consent_showed"};
    Saved<bool> isNotificationDenied{record, "isNotificationDenied"};
    /// The automatic cloud check has run after a sign-in.
    Saved<bool> CloudCheck1{record, "CloudCheck1"};
    /// The new-game promotion. `get_now`: its store link was taken; `entry`: the time of its first check.
    Saved<bool> dont_showN{record, "dont_showN"};
    Saved<bool> get_now{record, "get_now"};
    Saved<bool> remindLater{record, "remindLater"};
    Saved<bool> stvalue{record, "stvalue"};
    Saved<int> promoshowed{record, "promoshowed"};
    Saved<int> remind_me{record, "remind_me"};
    Saved<int> SessionCheckFull{record, "SessionCheckFull"};
    Saved<int> FullPromotion{record, "FullPromotion"};
    Saved<double> entry{record, "entry", std::numeric_limits<double>::quiet_NaN()};
    Saved<double> lastVer{record, "lastVer"};
    Saved<std::string> ChangeIdNewCheck{record, "ChangeIdNewCheck"};
    Saved<std::string> NewgameNameId{record, "NewgameNameId"};
    /// The games that the news panel's two bars have reached.
    Saved<int> fpromonews1{record, "fpromonews1", 1};
    Saved<int> fpromonews2{record, "fpromonews2", 1};
    /// The number of level packages on the content server.
    Saved<int> swftotal{record, "swftotal", 100};
    Saved<bool> IsUpdateClicked{record, "IsUpdateClicked"};

    // Written by earlier versions only

    /// Hints, and puzzle skips, succeed without enough coins.
    Saved<bool> Infinityhint{record, "Infinityhint"};
    Saved<bool> Infinityskip{record, "Infinityskip"};
    /// The puzzle toolbar's solution videos that count as bought, or all of them.
    SavedList SPVarrShownHint{record, "SPVarrShownHint"};
    Saved<bool> ULwalk_var2{record, "ULwalk_var2", false, Restore::Always};
    Saved<bool> ProfileEnter{record, "ProfileEnter", true};
};

}  // namespace brindlemark
