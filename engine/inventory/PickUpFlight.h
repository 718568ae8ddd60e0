// The flight of an item that was picked up: it is shown with its name, and then flies into the first slot.
#pragma once

#include "engine/Components.h"
#include "engine/state/RecordField.h"
#include "platform/display/Clip.h"

namespace brindlemark {

class PickUpFlight : public Owner {
public:
    struct Neighbours {
        PlayScreen& screen;
        LevelRecord& record;
        PlayFlags& flags;
        LevelSounds& sounds;
        ProgressMeter& progress;
        InventoryStrip& strip;
        LevelRules& rules;
    };
    PickUpFlight(Owner& parent, Neighbours neighbours) : Owner(parent), use_(neighbours) {}

    void setUp();
    /// Whether a flight could start now: none is under way, and the strip has room.
    bool isReady() const;
    /// Locks input for the flight. When the item lands, `step` becomes `value` and progress takes its step:
    /// a game that ends in mid-flight offers the object again, and counts it once.
    void clickFunction(int item, Step& step, int value);

private:
    struct Cargo {
        int item;
        Step& step;
        int value;
    };

    Clip& flyer() const;
    void showName(bool shown);
    /// The stages of a flight: the item has appeared, sets off, has landed, and play goes on.
    void OncompleteFunction3(const Cargo& cargo);
    void flyToStrip(const Cargo& cargo);
    void OncompleteFunction(const Cargo& cargo);
    void OncompleteFunction1();

    Neighbours use_;
};

}  // namespace brindlemark
