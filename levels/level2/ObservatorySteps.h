// All that the observatory saves, and the frames of its layouts that more than one part needs.
#pragma once

#include "engine/state/RecordField.h"

namespace brindlemark {

inline constexpr int kCrankTakenBack = 2;

/// Each is 1 once that thing has been taken or done.
struct ObservatorySteps {
    LevelRecord& record;
    Step storyRead{record, "storyRead"};
    /// The crank alone is taken twice: 1 from the floor, and 2 from the winch once the dome is open.
    Step crank{record, "crank"};
    Step sunKey{record, "sunKey"};
    Step redPlanet{record, "redPlanet"}, bluePlanet{record, "bluePlanet"},
        ringedPlanet{record, "ringedPlanet"};
    Step redPlaced{record, "redPlaced"}, bluePlaced{record, "bluePlaced"},
        ringedPlaced{record, "ringedPlaced"};
    Step dome{record, "dome"}, sky{record, "sky"}, cabinet{record, "cabinet"};
    Step orrery{record, "orrery"}, door{record, "door"};

    bool planetsArePlaced() const { return redPlaced && bluePlaced && ringedPlaced; }
    bool crankIsOnWinch() const { return dome && crank < kCrankTakenBack; }
};

namespace observatory {

enum Item { kCrank = 1, kRedPlanet, kBluePlanet, kRingedPlanet, kSunKey };
enum Message { kNoHandle = 1, kDomeIsShut, kDoorIsLocked, kPlanetIsMissing, kNothingTurnsIt = 6 };
enum Card { kRingRule = 1, kCabinetCode };

/// Frames of the scene hint path.
enum Spot {
    kAtCrank = 1,
    kAtRedPlanet,
    kAtBluePlanet,
    kAtTelescope,
    kAtCabinet,
    kAtOrrery,
    kAtWinch,
    kEverySpot = 21,
};
/// Frames of the pointing hand's path. The other two rings follow the outer one.
enum Hand { kOnOuterRing = 1, kOnLockButton = 4, kOnRingedPlanet, kOnSunKey };
/// Frames of the item hint path.
enum Target { kToWinch = 10, kToSocket = 12, kToDoor, kToFirstOrbit };

/// A hint is paid for once under its key. They stay below 10, because the shell files them behind the level's
/// number with nothing in between.
enum HintKey {
    kFindKey = 1,
    kWinchKey,
    kTelescopeKey,
    kRingsKey,
    kCabinetKey,
    kCodeKey,
    kPlanetsKey,
    kSocketKey,
    kDoorKey,
};

}  // namespace observatory
}  // namespace brindlemark
