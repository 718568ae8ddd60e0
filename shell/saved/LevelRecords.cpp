/*
 * Keeps the level records in memory by range and mirrors them to one file per range. At start-up
 * these files are read after the main record's fields are restored, so a readable file wins over
 * the main record's copy. A store changes the current level's entry, rewrites that range's file at
 * once, and may then share the range with the main record, whose own file waits for a later write.
 */
#include "shell/saved/LevelRecords.h"

#include <algorithm>
#include <array>

#include "platform/Platform.h"
#include "platform/Storage.h"
#include "shell/ShellTimeline.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

constexpr int kLevelsInRange = 10;
constexpr std::array kRangeFiles{"File1to10.conf", "File11to20.conf", "File21to30.conf", "File31to40.conf",
                                 "File41to50.conf"};

// Level 10 gives (10 - 1) / 10 = 0 and level 11 gives 10 / 10 = 1. Zero and negative numbers count
// as level 1.
std::optional<std::size_t> rangeOf(int level) {
    if (level > totalLevels) return std::nullopt;
    return static_cast<std::size_t>((std::max(level, 1) - 1) / kLevelsInRange);
}

}  // namespace

void LevelRecords::readFiles() {
    Storage& storage = use_.platform.storage;
    for (std::size_t range = 0; range < kRangeFiles.size(); ++range) {
        const char* const file = kRangeFiles[range];
        // A file that was lost, cut short or damaged gives way to the main record's copy, which the next
        // store then writes back.
        if (const auto stored = storage.readObject(file).value_or(Value()).asMap()) {
            use_.saved.ranges[range].setInMemory(*stored);
        }
        if (!storage.exists(file)) storage.write(file, {});
    }
}

Map LevelRecords::recordOf(int level) const {
    const auto range = rangeOf(level);
    if (!range) return {};
    return use_.saved.ranges[*range].get().get(levelKey(level)).asMap().value_or(Map());
}

void LevelRecords::storeData1(const Map& record) {
    const int level = use_.saved.ssst;
    const auto range = rangeOf(level);
    if (!range) return;
    // Copying a Map shares its content, so the set below also changes the range in memory.
    Map records = use_.saved.ranges[*range];
    records.set(levelKey(level), record);
    use_.saved.failedWrites.note(kRangeFiles[*range],
                                 use_.platform.storage.writeObject(kRangeFiles[*range], records));
    WriteGameData(*range);
}

void LevelRecords::WriteGameData(std::size_t range) {
    SavedState& saved = use_.saved;
    const int level = saved.ssst;
    const bool opened = saved.LevelOpenedArr.contains(level) || saved.RarrWaitingRemove.contains(level);
    // Only the mirror depends on this: the range's own file is written even for level 0 or a
    // completed level.
    if (use_.timeline.state() >= ShellState::Title && level != 0 && opened && !saved.isCompleted(level)) {
        saved.ranges[range].put();
    }
}

}  // namespace brindlemark
