#include "levels/level2/TowerRoom.h"

namespace brindlemark {

using namespace observatory;

namespace {

enum CabinetLook { kShut = 1, kHoldsPlanet, kEmptied };
enum SunLook { kWhole = 1, kHoldsKey, kHollow };
enum WinchLook { kBare = 1, kCrankOn };

}  // namespace

void TowerRoom::enter() {
    refresh();
    offerPickUps();
    setUpDome();
    // A game that was left while the cabinet swung open has not had its tick yet.
    if (steps_.cabinet) tasks.complete(tasks.tasvar1);
    setUpDoor();
    if (!steps_.storyRead) story.open();
}

void TowerRoom::refresh() {
    screen["crank"].setVisible(!steps_.crank);
    screen["redPlanet"].setVisible(!steps_.redPlanet);
    screen["bluePlanet"].setVisible(!steps_.bluePlanet);
    Clip& winch = screen["winch"];
    winch.setVisible(!steps_.dome || steps_.crankIsOnWinch());
    winch.gotoAndStop(steps_.dome ? kCrankOn : kBare);

    screen["cabinet"].setVisible(!steps_.ringedPlanet);
    screen["cabinetLook"].gotoAndStop(steps_.ringedPlanet ? kEmptied : steps_.cabinet ? kHoldsPlanet : kShut);

    screen["orrery"].setVisible(!steps_.sunKey);
    screen["orreryLook"].gotoAndStop(steps_.sunKey ? kHollow : steps_.orrery ? kHoldsKey : kWhole);
    screen["orreryLook.red"].setVisible(steps_.redPlaced);
    screen["orreryLook.blue"].setVisible(steps_.bluePlaced);
    screen["orreryLook.ringed"].setVisible(steps_.ringedPlaced);
    screen["keyhole"].setVisible(!steps_.door);
}

// All three wait at once, so each takes a member of its own.
void TowerRoom::offerPickUps() {
    offerCrankOnWinch();
    const PickUps::PickUp lyingAbout[] = {
        {.object = screen["crank"], .item = kCrank, .step = steps_.crank, .member = 1},
        {.object = screen["redPlanet"], .item = kRedPlanet, .step = steps_.redPlanet, .member = 2},
        {.object = screen["bluePlanet"], .item = kBluePlanet, .step = steps_.bluePlanet, .member = 3},
    };
    for (const PickUps::PickUp& pickUp : lyingAbout) {
        if (!pickUp.step) pickUps.object_takenfun(pickUp);
    }
}

// It takes the member of the crank on the floor, which has been taken by then.
void TowerRoom::offerCrankOnWinch() {
    if (!steps_.crankIsOnWinch()) return;
    pickUps.object_takenfun({.object = screen["winch"], .item = kCrank, .step = steps_.crank, .member = 1});
}

void TowerRoom::setUpDome() {
    Clip& dome = screen["dome"];
    if (steps_.dome) return dome.gotoAndStop("a2");
    // Once the dome is open, a press on the winch takes its crank instead.
    screen["winch"].onPress(*this, [this] {
        if (!steps_.dome) sayWhy(kNoHandle);
    });
    const auto opened = [this, &dome] {
        settle(dome);
        refresh();
        offerCrankOnWinch();
    };
    dome.attachScripts(*this, {cue("wind", "winch"), {"a2", opened}});
}

void TowerRoom::setUpDoor() {
    Clip& door = screen["door"];
    if (steps_.door) door.gotoAndStop("a2");
    door.onPress(*this, [this] { sayWhy(kDoorIsLocked); });
    door.attachScripts(*this, {cue("swing", "door"), {"a2", [this] { tasks.complete(tasks.tasvar2); }}});
}

// The press has been answered, so a glow that led to it goes.
void TowerRoom::sayWhy(int message) {
    hints.GlowVisFalseFun();
    messages.MFuntxt(message);
}

void TowerRoom::tryDrop() {
    // The crank stays on the winch, where it can be taken again for the orrery. Taking it counts the step
    // that the dome, as one of the level's puzzles, would otherwise count on top.
    uses.objectHitFunction({.item = kCrank,
                            .step = steps_.dome,
                            .clip = screen["dome"],
                            .label = "a1",
                            .hitTarget = screen["winch"]});
    uses.objectHitFunction(
        {.item = kSunKey, .step = steps_.door, .clip = screen["door"], .label = "a1", .sound = "unlock"});
}

}  // namespace brindlemark
