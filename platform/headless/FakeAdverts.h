// Adverts that draw nothing, and end by themselves in the way that they are told to.
#pragma once

#include <string>
#include <vector>

#include "platform/desktop/services/LocalAdverts.h"

namespace brindlemark {

class FakeAdverts : public LocalAdverts, private Owner {
public:
    enum class Ending { Watched, ClosedEarly, FailsToShow };

    using LocalAdverts::LocalAdverts;

    /// While false, every load fails.
    bool available = true;
    Ending ending = Ending::Watched;
    /// From an advert's showing to its dismissal.
    Time length = 1s;

    /// The ids of the units, in the order of their creation.
    std::vector<std::string> unitIds;
    int timesShown = 0;
    /// An advert covers the game.
    bool showing = false;

    AdvertUnit* createUnit(AdvertFormat format, const std::string& unitId, const Owner& owner,
                           Listener listener) override;

private:
    bool hasAdvert(AdvertFormat) override { return available; }
    void present(Listener report) override;
};

}  // namespace brindlemark
