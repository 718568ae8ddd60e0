// Stands in for an ad network with one house advert, which earns its reward once its countdown has run out.
#pragma once

#include "platform/desktop/services/LocalAdverts.h"

namespace brindlemark {

class DialogQueue;

class StandInAdverts : public LocalAdverts {
public:
    StandInAdverts(EventLoop& loop, DeviceEvents& device, DialogQueue& dialogs)
        : LocalAdverts(loop, device), dialogs_(dialogs) {}

private:
    bool hasAdvert(AdvertFormat) override { return true; }
    void present(Listener report) override;

    DialogQueue& dialogs_;
};

}  // namespace brindlemark
