#include "economy/DailyReward.h"

namespace brindlemark {

void DailyReward::drawLadderAmounts() {}

void DailyReward::dailyreward() {}

}  // namespace brindlemark
