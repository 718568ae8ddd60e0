// The adverts that the player chooses to watch for a reward.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class AdvertGrants;
class Lifecycle;
struct Platform;
struct Settings;

class RewardedAdverts : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        Lifecycle& lifecycle;
        AdvertGrants& advertGrants;
    };
    explicit RewardedAdverts(const Neighbours& neighbours) : use_(neighbours) {}

    void displayIncentivizedAd();
    void displayIncentivizedAd1();
    /// The advert for a tile of the daily ladders.
    void FreeShowRewardedInterstitials();

private:
    Neighbours use_;
};

}  // namespace brindlemark
