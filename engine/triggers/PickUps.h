// Objects in the scene that a press takes into the strip.
#pragma once

#include <map>

#include "engine/Components.h"
#include "engine/state/RecordField.h"
#include "platform/display/Clip.h"

namespace brindlemark {

class PickUps : public Owner {
public:
    struct Neighbours {
        PlayScreen& screen;
        LevelRecord& record;
        LevelSounds& sounds;
        PickUpFlight& flight;
        HintDisplays& hints;
    };
    PickUps(Owner& parent, Neighbours neighbours);

    struct PickUp {
        Clip& object;
        int item;
        Step& step;
        /// 1 to 12, or 15. Each member of the family waits for one object at a time.
        int member = 1;
    };
    /// Arms a pick-up. A press hides the object and flies its item into the strip; when that lands, the step
    /// becomes one more than it is now. While the strip is full the object stays where it is.
    void object_takenfun(const PickUp& pickUp);

private:
    void object_takenfunfalse(const PickUp& pickUp, int value, Point pressed);
    void flash(Point onStage);

    Neighbours use_;
    Flag collected1_;
    std::map<int, Owner> armed_;  ///< by member
};

}  // namespace brindlemark
