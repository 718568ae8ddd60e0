// A desktop has none of a phone's services. These small working stand-ins take their place, and say so on
// screen.
#pragma once

#include <string>

#include "platform/Platform.h"
#include "platform/desktop/services/DeviceMemory.h"
#include "platform/desktop/services/DialogQueue.h"
#include "platform/desktop/services/StandInAdverts.h"
#include "platform/desktop/services/StandInAnalytics.h"
#include "platform/desktop/services/StandInConsent.h"
#include "platform/desktop/services/StandInGameServices.h"
#include "platform/desktop/services/StandInPush.h"

namespace brindlemark {

class StandInServices {
public:
    /// Makes them the services of `platform`, which must not be run once they are gone.
    StandInServices(Platform& platform, DeviceDialogs& dialogs, DeviceEvents& device, Storage& accountsFolder,
                    std::string analyticsUrl)
        : memory_(platform.storage),
          dialogs_(dialogs, device),
          adverts_(platform.loop, device, dialogs_),
          consent_(platform.loop, dialogs_, memory_),
          gameServices_(platform.loop, dialogs_, memory_, accountsFolder),
          analytics_(platform.http, std::move(analyticsUrl)),
          push_(dialogs_, memory_) {
        platform.adverts = &adverts_;
        platform.consent = &consent_;
        platform.gameServices = &gameServices_;
        platform.analytics = &analytics_;
        platform.push = &push_;
    }

private:
    DeviceMemory memory_;
    DialogQueue dialogs_;
    StandInAdverts adverts_;
    StandInConsent consent_;
    StandInGameServices gameServices_;
    StandInAnalytics analytics_;
    StandInPush push_;
};

}  // namespace brindlemark
