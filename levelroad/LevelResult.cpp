#include "levelroad/LevelResult.h"

#include <algorithm>

namespace brindlemark {

namespace {

/// The five-star limit in seconds, and the further seconds that cost each star.
constexpr int OverAllTime = 600;
constexpr int kSecondsForAStar = 300;
constexpr int kFewestStars = 2;

constexpr int kFiveStarBonus = 6723;
constexpr int kUsualBonus = 4339;
/// Three stars earn no bonus, but a score below the threshold is lifted.
constexpr int kThreeStarThreshold = 5000;
constexpr int kLiftedScore = 5345;

constexpr int kLeastInChest = 5;
constexpr int kSpentForOneBack = 10;

}  // namespace

int starcountfun(int seconds) {
    int stars = kMostStars;
    for (int limit = OverAllTime; seconds > limit && stars > kFewestStars; limit += kSecondsForAStar) --stars;
    return stars;
}

int shownScore(int endScore, int stars) {
    if (stars == 3) return endScore < kThreeStarThreshold ? kLiftedScore : endScore;
    return std::max(0, endScore + (stars == kMostStars ? kFiveStarBonus : kUsualBonus));
}

std::string timeText(int seconds) {
    if (seconds <= 0) return "00:00";
    const int rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

int NumofRewardsGiven(int coinsSpent) {
    return std::max(kLeastInChest, coinsSpent / kSpentForOneBack);
}

}  // namespace brindlemark
