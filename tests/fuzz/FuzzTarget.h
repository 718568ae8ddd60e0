// The places where the game reads what it did not write in this run: files, the cloud and the servers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/Dice.h"

namespace brindlemark {

struct FuzzTarget {
    std::string name;
    /// Sound inputs to start from.
    std::function<std::vector<std::string>()> seeds;
    /// A change that keeps to the input's format, and so gets past its parser.
    std::function<std::string(const std::string& input, Dice& dice)> reshape;
    /// Hands the input to the game's code, and returns whether that took it for what it should be. A broken
    /// promise is reported as a test failure.
    std::function<bool(const std::string& input)> run;
    /// How many mutations the ordinary test tries.
    int quickRuns = 0;
};

/// Those that call a reader directly, and those that launch the whole game for each input.
std::vector<FuzzTarget> readerTargets();
std::vector<FuzzTarget> gameTargets();

inline std::vector<FuzzTarget> fuzzTargets() {
    auto targets = readerTargets();
    for (FuzzTarget& target : gameTargets()) targets.push_back(std::move(target));
    return targets;
}

}  // namespace brindlemark
