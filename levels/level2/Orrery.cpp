#include "levels/level2/Orrery.h"

namespace brindlemark {

using namespace observatory;

namespace {

constexpr std::string_view kCloseUp = "orreryView";

/// From the sun outwards, as the board's places are numbered.
constexpr std::pair<Item, Step ObservatorySteps::*> kPlanets[] = {
    {kRedPlanet, &ObservatorySteps::redPlaced},
    {kBluePlanet, &ObservatorySteps::bluePlaced},
    {kRingedPlanet, &ObservatorySteps::ringedPlaced},
};

}  // namespace

Clip& Orrery::model() const {
    return panell["mc"];
}

bool Orrery::isOpen() const {
    return panell.shows(kCloseUp);
}

void Orrery::open() {
    showCloseUp(kCloseUp);
    model().gotoAndStop(steps_.orrery ? "a3" : steps_.planetsArePlaced() ? "a2" : "a1");
    armBoard();
    if (!steps_.orrery) model()["objtext"].onPress(*this, &Orrery::needobjtext);
    model().attachScripts(*this, {{"uncover", [this] { socketUncovers(); }},
                                  {"a2", [this] { settle(model()); }},
                                  cue("bloom", "sun"),
                                  {"a3", [this] { sunOpened(); }}});
}

void Orrery::armBoard() {
    for (int place = 1; const auto& [item, placed] : kPlanets) {
        uses.objectHitFunction1({.item = item,
                                 .step = steps_.*placed,
                                 .board = model(),
                                 .marker = model().child("i", place++),
                                 .count = std::ssize(kPlanets),
                                 .label = "a1",
                                 .sound = "planet"});
    }
}

// A press that places a planet goes on to the board, which takes the message away again.
void Orrery::needobjtext() {
    messages.MFuntxt(steps_.planetsArePlaced() ? kNothingTurnsIt : kPlanetIsMissing);
}

// The board itself counts no progress, so its planets are counted here.
void Orrery::socketUncovers() {
    sounds.playsoundk("socket");
    for (std::size_t planet = 0; planet < std::size(kPlanets); ++planet) progress.NProgresscheck();
}

void Orrery::sunOpened() {
    settle(model());
    Clip& key = model()["sunKey"];
    if (steps_.sunKey) return key.hide();
    pickUps.object_takenfun({.object = key, .item = kSunKey, .step = steps_.sunKey, .member = 4});
}

void Orrery::tryDrop() {
    uses.dropOnBoard();
    const bool turns = uses.objectHitFunction(
        {.item = kCrank, .step = steps_.orrery, .clip = model(), .label = "a2", .sound = "orrery"});
    if (turns) progress.NProgresscheck();
}

bool Orrery::giveHint() {
    for (const auto& [item, placed] : kPlanets) {
        if (!strip.holds(item)) continue;
        gate.ShowHintCheckzoom(HintRequest::drag(item, kToOrrery, kPlanetsKey));
        return true;
    }
    if (steps_.planetsArePlaced() && strip.holds(kCrank)) {
        gate.ShowHintCheckzoom(HintRequest::drag(kCrank, kToSocket, kSocketKey));
        return true;
    }
    if (!steps_.orrery || steps_.sunKey) return false;
    hints.DummyHandVis(kOnSunKey);
    return true;
}

}  // namespace brindlemark
