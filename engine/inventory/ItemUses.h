// The three ways in which an item is used on something in the scene.
#pragma once

#include <optional>
#include <string>

#include "engine/Components.h"
#include "engine/OptionalRef.h"
#include "engine/state/RecordField.h"
#include "platform/display/Clip.h"

namespace brindlemark {

class ItemUses : public Owner {
public:
    struct Neighbours {
        PlayScreen& screen;
        LevelSounds& sounds;
        ProgressMeter& progress;
        InventoryStrip& strip;
        ItemDrag& drag;
        HintDisplays& hints;
    };
    ItemUses(Owner& parent, Neighbours neighbours) : Owner(parent), use_(neighbours) {}

    struct Drop {
        int item;
        Step& step;
        Clip& clip;  ///< it must stand at `label`, and plays on from there
        std::string label;
        std::string sound;
        OptionalRef<Clip> hitTarget;  ///< what the item must touch, when that is not the whole clip
    };
    /// Call it from `LevelRules::tryDrop`. On success the item is used up, the step goes up by one, progress
    /// advances, and input stays locked until the level unlocks it. Either way the board's armed place is
    /// forgotten.
    bool objectHitFunction(const Drop& drop);
    /// The same, but the item is kept, any part of it may touch, and `sound` is an interface sound.
    bool GobjectHitFunction(const Drop& drop);

    struct Place {
        int item;
        Step& step;    ///< 1 once this place is filled
        Clip& board;   ///< it takes the tap, and plays on from `label` once all its places are filled
        Clip& marker;  ///< this place: one of the board's `i1` to `i<count>`, filled on its second frame
        int count;
        std::string label;
        std::string sound;
    };
    /// The place-by-tap board: shows the place filled, or else waits for a tap on the board with the item
    /// selected. One place is armed at a time, the last one asked for, so arm the place of the item in hand.
    void objectHitFunction1(const Place& place);
    /// Call it from `LevelRules::tryDrop`, and letting an item go over the armed board counts as that tap.
    void dropOnBoard();

private:
    bool lands(const Drop& drop, const Clip& touching);
    void takeStep(const Drop& drop);
    void boardTapped();

    Neighbours use_;
    ClipPtr board_;
    std::optional<Place> armed_;  ///< on that board
};

}  // namespace brindlemark
