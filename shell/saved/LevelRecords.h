// The progress inside levels: one record for each level, kept ten to a range, and each range in its own file.
#pragma once

#include "platform/record/Value.h"

namespace brindlemark {

class ShellTimeline;
struct Platform;
struct SavedState;

class LevelRecords {
public:
    struct Neighbours {
        Platform& platform;
        SavedState& saved;
        ShellTimeline& timeline;
    };
    explicit LevelRecords(const Neighbours& neighbours) : use_(neighbours) {}

    /// Takes each range from its file, in place of any copy from the main record. A missing file is created
    /// empty.
    void readFiles();
    /// The level's stored record, shared with its range, or else a new empty one.
    Map recordOf(int level) const;
    /// Makes `record` the current level's, rewrites its range's file and mirrors the range into the main
    /// record.
    void storeData1(const Map& record);

private:
    /// Shares the range with the main record, so that a cloud copy carries the levels that are under way.
    void WriteGameData(std::size_t range);

    Neighbours use_;
};

}  // namespace brindlemark
