/*
 * Ties the parts of the level together: it declares the scenes, items and hints, and passes
 * presses, drops and hint requests on to the part they concern. The parts share the saved steps in
 * steps_, and the next hint in the room is worked out from these alone.
 */
#include "levels/level2/Observatory.h"

#include "engine/LevelModule.h"

namespace brindlemark {

using namespace observatory;

namespace {

constexpr int kLastStoryPage = 2;

HintRequest glowAt(Spot spot, HintKey key) {
    return HintRequest::scene(std::string(kFirstRoom), spot, key);
}

}  // namespace

Observatory::Observatory(const LevelSite& site) : NRgamecontainer1(site) {
    define({
        .scenes = {{"main1", [this] { main1Handler(); }}, {"zoom51", [this] { telescope_.enterPuzzle(); }}},
        .items = {{kCrank, "observatory.item.crank"},
                  {kRedPlanet, "observatory.item.redPlanet"},
                  {kBluePlanet, "observatory.item.bluePlanet"},
                  {kRingedPlanet, "observatory.item.ringedPlanet"},
                  {kSunKey, "observatory.item.sunKey"}},
        // The door is marked too: with the sun key in hand it is all that is left to use.
        .sceneWideHints = {{"main1",
                            kEverySpot,
                            {"crank", "redPlanet", "bluePlanet", "winch", "cabinet", "orrery", "keyhole"}}},
        .firstStoryFlag = {steps_.storyRead, kLastStoryPage},
    });
}

void Observatory::main1Handler() {
    screen["telescope"].onPress(telescope_, &Telescope::lookThrough);
    screen["cabinet"].onPress(cabinet_, &StarCabinet::open);
    screen["orrery"].onPress(orrery_, &Orrery::open);
    room_.enter();
}

// A game that was left while the stars came out must not scramble the rings again.
std::string_view Observatory::startRedirection() const {
    return steps_.sky ? kFirstRoom : std::string_view();
}

void Observatory::tryDrop() {
    // An open orrery takes the drop. Under any other close-up the drop is ignored, so that nothing
    // lands on the room behind it.
    if (orrery_.isOpen()) return orrery_.tryDrop();
    if (!panell.isOpen()) room_.tryDrop();
}

void Observatory::HintCountFun1() {
    if (screen.isAt(Telescope::kPuzzleScreen)) return telescope_.giveHint();
    // Until the sky has been seen, a shut cabinet does not give its code away, and once the ringed
    // planet is taken there is nothing left in it to point at. Both cases end at DownVisible
    // below.
    if (cabinet_.isOpen() && (steps_.sky || steps_.cabinet) && !steps_.ringedPlanet)
        return cabinet_.giveHint();
    if (orrery_.isOpen() && orrery_.giveHint()) return;
    if (panell.isOpen()) return hints.DownVisible();
    gate.ShowHintCheckzoom(nextInRoom());
}

HintRequest Observatory::nextInRoom() const {
    if (!steps_.crank) return glowAt(kAtCrank, kFindKey);
    // The first unfinished step wins. The winch and the telescope are passed over once the cabinet
    // is open, because its code can be entered without them: with crank and cabinet at 1 and dome
    // at 0, the hint goes straight to the ringed planet.
    if (!steps_.cabinet && !steps_.dome) return HintRequest::drag(kCrank, kToWinch, kWinchKey);
    if (!steps_.cabinet && !steps_.sky) return glowAt(kAtTelescope, kTelescopeKey);
    if (!steps_.ringedPlanet) return glowAt(kAtCabinet, kCabinetKey);
    if (!steps_.redPlanet) return glowAt(kAtRedPlanet, kFindKey);
    if (!steps_.bluePlanet) return glowAt(kAtBluePlanet, kFindKey);
    // The orrery needs the crank. At crank 1 with the dome open it is still on the winch, and at 2
    // it has been taken back, so the hint moves on to the orrery.
    if (!steps_.sunKey && steps_.planetsArePlaced() && steps_.crankIsOnWinch())
        return glowAt(kAtWinch, kFindKey);
    if (!steps_.sunKey) return glowAt(kAtOrrery, kPlanetsKey);
    return HintRequest::drag(kSunKey, kToDoor, kDoorKey);
}

}  // namespace brindlemark

BRINDLEMARK_LEVEL(brindlemark::Observatory)
