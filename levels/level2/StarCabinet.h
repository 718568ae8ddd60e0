// The cabinet that holds the ringed planet. Its code is the number of bright stars in each of the sky's
// figures.
#pragma once

#include "engine/LevelPart.h"
#include "levels/level2/ObservatorySteps.h"

namespace brindlemark {

class StarCabinet : public LevelPart {
public:
    StarCabinet(NRgamecontainer1& container, ObservatorySteps& steps) : LevelPart(container), steps_(steps) {}

    void open();
    bool isOpen() const;
    void giveHint();

private:
    void armLock();
    void doorsOpened();

    ObservatorySteps& steps_;
};

}  // namespace brindlemark
