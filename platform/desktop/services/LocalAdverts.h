// What the advertising services without an ad network share: units that load after a pause, and the order of
// an advert's events. A subclass says whether there is an advert, and puts it on the screen.
#pragma once

#include <memory>
#include <vector>

#include "platform/services/Adverts.h"
#include "platform/time/EventLoop.h"

namespace brindlemark {

class DeviceEvents;

class LocalAdverts : public Adverts {
public:
    LocalAdverts(EventLoop& loop, DeviceEvents& device);
    ~LocalAdverts() override;

    Time loadTime = 300ms;

    void setUp() override { setUp_ = true; }
    void initialise() override { initialised_ = setUp_; }
    AdvertUnit* createUnit(AdvertFormat format, const std::string& unitId, const Owner& owner,
                           Listener listener) override;

protected:
    /// Asked at the end of each load.
    virtual bool hasAdvert(AdvertFormat format) = 0;
    /// Tells `report` of each event from `Shown` on, as later events. As on a phone, the application is
    /// deactivated from `Shown` to `Dismissed`.
    virtual void present(Listener report) = 0;

    EventLoop& loop() const { return loop_; }

private:
    class Unit;

    EventLoop& loop_;
    DeviceEvents& device_;
    bool setUp_ = false;
    bool initialised_ = false;
    std::vector<std::unique_ptr<Unit>> units_;
};

}  // namespace brindlemark
