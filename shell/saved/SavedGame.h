// Brings a stored game into memory: from the files at start-up, or from a cloud copy at any time after.
#pragma once

#include "platform/record/Value.h"

namespace brindlemark {

class LevelRecords;
class ShellTimeline;
class Wallet;
struct Platform;
struct SavedState;

class SavedGame {
public:
    struct Neighbours {
        Platform& platform;
        SavedState& saved;
        ShellTimeline& timeline;
        LevelRecords& levelRecords;
        Wallet& wallet;
    };
    explicit SavedGame(const Neighbours& neighbours) : use_(neighbours) {}

    /// Reads the main record and the ranges, and counts the launch. What cannot be read keeps its new-game
    /// value.
    void load();
    /// Makes `record` the main record and, when it holds `tcoin`, restores the fields from it and writes the
    /// file.
    void adopt(const Map& record);

private:
    /// Copies the main record into the fields, unless it lacks `tcoin`.
    void retriveDatas1();
    /// The loading page is open, or a level is hosted (also behind the language screen).
    bool levelIsUnderWay() const;
    void openStartedLevels();

    Neighbours use_;
};

}  // namespace brindlemark
