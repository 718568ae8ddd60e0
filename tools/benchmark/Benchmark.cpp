/*
 * Plays one long session on a WindowGame and adds each figure with its target to a table. The
 * steps share that one game, so each starts where the one before left it: dialogs and title, level
 * 1, level 2, a hundred visits, then a full record. The game samples its presses and frames for as
 * long as inPlay is set. A still screen needs the real clock, so it is measured before the visits
 * set hurried, which then stays on to the end.
 */
#include "tools/benchmark/Benchmark.h"

#include <filesystem>
#include <stdexcept>

#include "tests/support/Level1Player.h"
#include "tests/support/Level2Player.h"
#include "tools/benchmark/Usage.h"

namespace brindlemark {
namespace {

/// For the last animation to end, and for the pictures to come to be loaded.
constexpr Time kComingToRest = 7s;
constexpr Time kChestOpens = 4s;
constexpr Time kStillFor = 10s;
constexpr int kVisits = 100;
constexpr int kStoredLevel = 2;
constexpr int kCompletedLevels = 50;
constexpr int kWrites = 200;
/// Two for each event that keeps progress: the level's range and the main record.
constexpr int kFilesWrittenInLevel1 = 120;

template <class Work>
Time timeOf(Work work) {
    // The steady clock is never set back, and the result is rounded down to a whole Time.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::floor<Time>(std::chrono::steady_clock::now() - start);
}

// GoogleTest only notes a failed check and lets the program go on. Without this, the table would
// give figures for a level that was not finished.
void requireNoFailure() {
    if (testing::Test::HasFailure()) throw std::runtime_error("the player could not finish the level");
}

}  // namespace

Table Benchmark::run() {
    reachTitle();
    measureStillScreen("the title");
    table_.add("resident memory on the title", residentMegabytes(), 160, "MB");

    playFirstLevel();
    playSecondLevel();
    table_.add("press to picture, 99th percentile", game_.presses.percentile(99), 16ms);
    table_.add("longest frame in play", game_.frames.longest(), 41ms);

    // Copied while level 1's record is as the play left it, because the visits below enter that
    // level again.
    const Map completed = game_.shell().levelRecords.recordOf(1).copy();
    enterAndLeaveLevels();
    // Read before the fifty records are made, which would otherwise count towards the peak.
    table_.add("resident memory at the peak", peakResidentMegabytes(), 200, "MB");
    writeFullRecord(completed);
    weighPackages();
    return table_;
}

void Benchmark::reachTitle() {
    const Clip& dialogs = game_.stages().dialogs().root();
    for (const char* symbol : {"pushPrompt", "consentForm"}) {
        game_.waitFor(symbol, [&] {
            return !dialogs.children().empty() && dialogs.children().back()->layout()->symbol == symbol;
        });
        // The copied pointer keeps the dialog alive until the tap returns, even if accepting takes
        // it off the stack.
        game_.tap(*ClipPtr(dialogs.children().back()), "accept");
    }
    for (const char* button : {"Lmc.languagepanel_mc1.Titlecontinue", "beginner_pop.beginer",
                               "Daily_Gift.btnClose", "Daily_Gift.exit_pop.exit_btn"}) {
        game_.tap(button);
    }
}

void Benchmark::playFirstLevel() {
    game_.tap("start_mc");
    game_.waitFor("the level", [this] { return game_.hostsLevel(); });
    // Counting starts once the level is hosted, so writes made while it loads are left out. Those
    // of the chest are too, as it is claimed after the row is added.
    const int writtenBefore = game_.filesWritten();
    game_.inPlay = true;
    game_.tap(game_.level().gameMc(), "imc.instUI.nxtbtn");
    Level1Player player(game_);
    player.skipTutorial();
    player.playToExit();
    requireNoFailure();
    table_.add("files written while level 1 is played through", game_.filesWritten() - writtenBefore,
               kFilesWrittenInLevel1, "files");
    claimChestAndTap("moveX.mcNext");
}

void Benchmark::playSecondLevel() {
    // Level 1 may still be hosted just after the tap on its mcNext, so hosting alone would not
    // show that level 2 has come.
    game_.waitFor("the level",
                  [this] { return game_.hostsLevel() && game_.level().isAt(levelState::kInst); });
    game_.inPlay = true;
    game_.tap(game_.level().gameMc(), "imc.instUI.nxtbtn");
    Level2Player player(game_);
    player.readStory();
    measureStillScreen("a room");
    player.playToExit();
    requireNoFailure();
    claimChestAndTap("moveX.Home_btn");
}

void Benchmark::claimChestAndTap(std::string_view button) {
    const ClipPtr result = game_.level().mcGameCong()->shared();
    game_.advance(kChestOpens);
    game_.tap(*result, "reward.box.claim");
    game_.advance(kComingToRest);
    // The next tap leaves the level, and the turns that follow it would otherwise count as frames
    // in play.
    game_.inPlay = false;
    game_.tap(*result, button);
}

// The first wait keeps ending animations and late loading out of the figure. For example, 50 ms of
// processor time within the 10 s give 0.5 %.
void Benchmark::measureStillScreen(const std::string& screen) {
    game_.advance(kComingToRest);
    const Time before = processorTime();
    game_.advance(kStillFor);
    table_.add("a still screen, share of a core: " + screen, 100.0 * (processorTime() - before) / kStillFor,
               1, "%");
}

void Benchmark::enterAndLeaveLevels() {
    game_.hurried = true;
    game_.shell().timeline.goTo(ShellState::Title);
    Samples handOvers;
    double residentAfterSecond = 0, heapAfterSecond = 0;
    // Odd visits enter level 1 and even ones level 2. After visit 2 both have been entered once,
    // so the rows below show only what the other 98 visits add.
    for (int visit = 1; visit <= kVisits; ++visit) {
        const int level = visit % 2 == 0 ? kStoredLevel : 1;
        enterAndLeave(level);
        if (level == kStoredLevel) handOvers.add(game_.handOver());
        if (visit == 2) {
            residentAfterSecond = residentMegabytes();
            heapAfterSecond = heapMegabytes();
        }
    }
    table_.add("heap in use after 100 levels, above that after the second", heapMegabytes() - heapAfterSecond,
               1, "MB");
    table_.add("resident memory after 100 levels, above that after the second",
               residentMegabytes() - residentAfterSecond, 5, "MB");
    table_.add("a stored level, from check to hand-over, the longest of 50", handOvers.longest(), 150ms);
}

// The number is set before the tap because start_mc takes none. The level is left through MainMenu
// without being finished, and the last wait lets the title come back before the next visit or a
// memory reading.
void Benchmark::enterAndLeave(int level) {
    game_.shell().saved.lastEntryNo.set(level);
    game_.tap("start_mc");
    game_.waitFor("the level", [this] { return game_.hostsLevel(); });
    game_.advance(1s);
    if (game_.level().isAt(levelState::kInst)) game_.tap(game_.level().gameMc(), "imc.instUI.nxtbtn");
    game_.advance(kComingToRest);
    game_.shell().hostedLevel.MainMenu(LevelHost::Exit::ToTitle);
    game_.advance(kComingToRest);
}

void Benchmark::writeFullRecord(const Map& levelRecord) {
    SavedState& saved = game_.shell().saved;
    for (int level = 1; level <= kCompletedLevels; ++level) {
        // storeData1 is given no level number, so ssst is set before it is called.
        saved.ssst.set(level);
        game_.shell().levelRecords.storeData1(levelRecord.copy());
        saved.record.sharedobj3.set(levelKey(level), Map());
        saved.completed.mark(levelKey(level));
        saved.completed.mark("Rew" + std::to_string(level));
        saved.StarArray1.setAt(level, 5);
        saved.DeleteCheckArray.append(level);
        saved.openLevel(level);
    }
    Samples writes;
    for (int write = 0; write < kWrites; ++write) writes.add(timeOf([&] { saved.MainStorage(); }));
    // Of 200 samples, the median is index 100 of the descending list, the 101st longest.
    table_.add("writing the main record with 50 levels completed, the median", writes.percentile(50), 2ms);

    // As a step in a level does: its range holds ten level records by now.
    Samples stores;
    for (int store = 0; store < kWrites; ++store) {
        stores.add(timeOf([&] { game_.shell().levelRecords.storeData1(levelRecord); }));
    }
    table_.add("writing a level's range of ten records, the median", stores.percentile(50), 2ms);
}

void Benchmark::weighPackages() {
    // Level 2's package is weighed in the folder that WindowGame's server is given. The target of
    // 8 MB is 8388608 bytes, and file_size throws when a package is not there.
    for (const auto& [level, folder] : {std::pair{1, "/packages/"}, {2, "/content/android_assets1/"}}) {
        const auto bytes = std::filesystem::file_size(buildFolder() + folder + packageFile(level));
        table_.add("the package of level " + std::to_string(level), static_cast<double>(bytes) / (1 << 20), 8,
                   "MB");
    }
}

}  // namespace brindlemark
