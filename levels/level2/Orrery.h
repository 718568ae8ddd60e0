// The model of the sun and its planets. With each planet on its own orbit and the crank in its socket, the
// sun gives up the key.
#pragma once

#include "engine/LevelPart.h"
#include "levels/level2/ObservatorySteps.h"

namespace brindlemark {

class Orrery : public LevelPart {
public:
    Orrery(NRgamecontainer1& container, ObservatorySteps& steps) : LevelPart(container), steps_(steps) {}

    void open();
    bool isOpen() const;
    void tryDrop();
    /// Hints at what can be done here with what the player holds, and says whether there was anything.
    bool giveHint();

private:
    Clip& model() const;
    Clip& orbit(int number) const;
    void setUpOrbits();
    /// The astronomer's notes on the floor, which can be picked up and looked at.
    void setUpNotes();
    void planetLanded(Clip& arm);
    /// Says what the model still needs.
    void needobjtext();
    void sunOpened();

    ObservatorySteps& steps_;
};

}  // namespace brindlemark
