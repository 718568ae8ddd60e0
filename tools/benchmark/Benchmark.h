// One long game from a first launch: both levels, still screens, and levels entered and left a hundred times.
#pragma once

#include "tools/benchmark/Table.h"
#include "tools/benchmark/WindowGame.h"

namespace brindlemark {

class Benchmark {
public:
    explicit Benchmark(WindowGame& game) : game_(game) {}

    /// Plays the launched game. An error when it gets stuck.
    Table run();

private:
    void reachTitle();
    void playFirstLevel();
    void playSecondLevel();
    void claimChestAndTap(std::string_view button);
    void measureStillScreen(const std::string& screen);
    void enterAndLeaveLevels();
    void enterAndLeave(int level);
    /// `levelRecord` is what a completed level leaves behind.
    void writeFullRecord(const Map& levelRecord);
    void weighPackages();

    WindowGame& game_;
    Table table_;
};

}  // namespace brindlemark
