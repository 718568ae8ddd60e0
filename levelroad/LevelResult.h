// How a completed level is graded: its stars, its score and the coins in its chest.
#pragma once

#include <string>

namespace brindlemark {

inline constexpr int kMostStars = 5;

struct LevelResult {
    int level = 0;
    int seconds = 0;
    /// It was finished by a paid skip, and so has no stars, score or chest.
    bool skipped = false;
    int stars = 0;
    int score = 0;
    int coinsSpent = 0;
};

/// The stars for a play time: two to five.
int starcountfun(int seconds);
/// The score that the player sees, from the level's own end score.
int shownScore(int endScore, int stars);
/// Minutes and seconds, as "1:05".
std::string timeText(int seconds);
/// The coins in the chest.
int NumofRewardsGiven(int coinsSpent);

}  // namespace brindlemark
