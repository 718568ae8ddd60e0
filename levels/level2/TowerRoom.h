// The room itself: what lies about in it, the winch that opens the dome, and the door.
#pragma once

#include "engine/LevelPart.h"
#include "levels/level2/ObservatorySteps.h"

namespace brindlemark {

class TowerRoom : public LevelPart {
public:
    TowerRoom(NRgamecontainer1& container, ObservatorySteps& steps) : LevelPart(container), steps_(steps) {}

    void enter();
    /// Draws the room from the steps.
    void refresh();
    void tryDrop();

private:
    void offerPickUps();
    void offerCrankOnWinch();
    void setUpDome();
    void setUpDoor();
    /// Says why the thing that was pressed cannot be used yet.
    void sayWhy(int message);

    ObservatorySteps& steps_;
};

}  // namespace brindlemark
