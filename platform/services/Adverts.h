// The device's advertising service. Every answer arrives as a later event.
#pragma once

#include <functional>
#include <string>

namespace brindlemark {

class Owner;

enum class AdvertFormat { Interstitial, RewardedVideo, RewardedInterstitial };

enum class AdvertEvent {
    Loaded,
    LoadFailed,
    Shown,
    ShowFailed,
    RewardEarned,  ///< comes before `Dismissed`, and only for an advert that was watched to its end
    Dismissed,
};

/// Holds one advert at a time.
class AdvertUnit {
public:
    virtual ~AdvertUnit() = default;

    /// Ends in `Loaded` or `LoadFailed`. Does nothing while an advert is loaded or loading.
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    /// Uses up the loaded advert, and ends in `Dismissed` or `ShowFailed`. The device may deactivate the
    /// application while the advert covers it.
    virtual void show() = 0;
};

class Adverts {
public:
    using Listener = std::function<void(AdvertEvent)>;

    virtual ~Adverts() = default;

    /// Chooses the ad network, and contacts nobody.
    virtual void setUp() = 0;
    /// Starts the service, which must wait for the consent step. Nothing loads before it.
    virtual void initialise() = 0;
    /// The unit lasts as long as the service, and reports until `owner` ends. Null for a format that is not
    /// offered.
    virtual AdvertUnit* createUnit(AdvertFormat format, const std::string& unitId, const Owner& owner,
                                   Listener listener) = 0;
};

}  // namespace brindlemark
