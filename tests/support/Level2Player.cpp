/*
 * Plays the observatory level from its story to the door, with the cabinet's code and the ring
 * turns known beforehand. `openDoor` chains the steps in the order that fills the strip: the
 * crank, the planets, and at last the key. `reactions` gives a `HintFollower` the same code.
 */
#include "tests/support/Level2Player.h"

namespace brindlemark {

using namespace observatory;

namespace {

const std::vector<int> kCode{5, 7, 4};

}  // namespace

HintFollower::Reactions Level2Player::reactions() {
    return {{"stxt", 1, [](LevelPlayer& player) { player.tap("stxt.nextbtn"); }},
            {"stxt", 2, [](LevelPlayer& player) { player.tap("stxt.closetextbtn"); }},
            {"mcHintContainer", kCabinetCode, [](LevelPlayer& player) {
                 player.tap("mcHintContainer.but");
                 player.setDials("panell.mc", kCode);
             }}};
}

void Level2Player::readStory() {
    tap("stxt.nextbtn");
    tap("stxt.closetextbtn");
}

void Level2Player::playToExit() {
    openDoor();
    waitUntil([this] { return isAt(levelState::kCong); });
}

void Level2Player::openDoor() {
    openDome();
    tap("telescope");
    // One tap for each entry: ring 1 twice, ring 2 three times and ring 3 twice.
    turnRings({1, 1, 2, 2, 2, 3, 3});
    tap("panell.but");
    emptyCabinet();
    winKey();
    dragItem(kSunKey, "door");
}

void Level2Player::openDome() {
    tap("crank");
    dragItem(kCrank, "winch");
}

std::string Level2Player::orbitOf(Item planet) {
    // Anything but the blue or red planet gets orbit 3; the red one gives `panell.mc.i2.socket`.
    const int orbit = planet == kBluePlanet ? 1 : planet == kRedPlanet ? 2 : 3;
    return "panell.mc.i" + std::to_string(orbit) + ".socket";
}

void Level2Player::turnRings(std::initializer_list<int> rings) {
    for (const int ring : rings) {
        const Clip& sky = (*this)["sky"];
        // Aims 40 units left of the ring's `reach` clip, in the sky's own coordinates, because the
        // tap goes to a point and not to a clip.
        tap(sky.toStage({0, sky.child("reach", ring).x() - 40}));
    }
}

void Level2Player::emptyCabinet() {
    tap("cabinet");
    setDials("panell.mc", kCode);
    tap("panell.mc.lock1");
    tap("panell.mc.ringedPlanet");
    tap("panell.but");
}

void Level2Player::winKey() {
    // The orrery comes last, since its view holds the sockets that the drags below aim at.
    for (const char* thing : {"bluePlanet", "redPlanet", "winch", "orrery"}) tap(thing);
    for (const Item planet : {kRingedPlanet, kRedPlanet, kBluePlanet}) dragItem(planet, orbitOf(planet));
    dragItem(kCrank, "panell.mc.crankSocket");
    tap("panell.mc.sunKey");
    tap("panell.but");
}

}  // namespace brindlemark
