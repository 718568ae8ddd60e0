#include "services/RewardedAdverts.h"

namespace brindlemark {

void RewardedAdverts::displayIncentivizedAd() {}

void RewardedAdverts::displayIncentivizedAd1() {}

void RewardedAdverts::FreeShowRewardedInterstitials() {}

}  // namespace brindlemark
