// How levels are counted and keyed.
#pragma once

#include <string>

namespace brindlemark {

inline constexpr int totalLevels = 50;

constexpr bool isLevel(int number) {
    return number >= 1 && number <= totalLevels;
}

/// A level's key in its range record and in the completed-level map.
inline std::string levelKey(int level) {
    return "Game" + std::to_string(level);
}

/// The key of a level's claimed chest in the completed-level map.
inline std::string chestKey(int level) {
    return "Rew" + std::to_string(level);
}

}  // namespace brindlemark
