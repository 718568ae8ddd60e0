#include "economy/RewardPopups.h"

namespace brindlemark {

void RewardPopups::offerUpdateReward() {}

void RewardPopups::reset() {}

}  // namespace brindlemark
