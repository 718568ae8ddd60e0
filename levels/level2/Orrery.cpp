/*
 * Runs the close-up of the orrery through three frames: a1 while planets are missing, a2 while it
 * waits for the crank, and a3 once the sun is open. Drops come in through tryDrop, and the scripts
 * on the arms and the model carry the play on from there. The last planet to land sets the model
 * going, and the crank brings it to the key. The saved steps decide at which frame a reopened
 * close-up starts.
 */
#include "levels/level2/Orrery.h"

namespace brindlemark {

using namespace observatory;

namespace {

constexpr std::string_view kCloseUp = "orreryView";

/// From the sun outwards, as the orbits `i1` to `i3` are numbered, and as the astronomer's notes draw them.
constexpr std::pair<Item, Step ObservatorySteps::*> kPlanets[] = {
    {kBluePlanet, &ObservatorySteps::bluePlaced},
    {kRedPlanet, &ObservatorySteps::redPlaced},
    {kRingedPlanet, &ObservatorySteps::ringedPlaced},
};

}  // namespace

Clip& Orrery::model() const {
    return panell["mc"];
}

Clip& Orrery::orbit(int number) const {
    return model().child("i", number);
}

bool Orrery::isOpen() const {
    return panell.shows(kCloseUp);
}

void Orrery::open() {
    showCloseUp(kCloseUp);
    // The latest step is tested first, because the planets still count as placed after the crank
    // has turned the model.
    model().gotoAndStop(steps_.orrery ? "a3" : steps_.planetsArePlaced() ? "a2" : "a1");
    setUpOrbits();
    setUpNotes();
    if (!steps_.orrery) model()["objtext"].onPress(*this, &Orrery::needobjtext);
    model().attachScripts(*this, {cue("uncover", "socket"),
                                  {"a2", [this] { settle(model()); }},
                                  cue("bloom", "sun"),
                                  {"a3", [this] { sunOpened(); }}});
}

void Orrery::setUpOrbits() {
    for (int number = 1; const auto& [item, placed] : kPlanets) {
        Clip& arm = orbit(number++);
        // A planet placed earlier is shown in its place and gets no script, so planetLanded
        // answers only those that land while the close-up is open.
        if (steps_.*placed) {
            arm.gotoAndStop("a2");
        } else {
            // The captured reference is to the clip itself and not to the loop's variable, so it
            // still holds when the script runs later.
            arm.attachScripts(*this, {{"a2", [this, &arm] { planetLanded(arm); }}});
        }
    }
}

void Orrery::setUpNotes() {
    Clip& closer = panell["notesCloser"];
    // The closer is hidden at each opening, so the notes start out put away.
    closer.hide();
    panell["notes"].onPress(*this, [this, &closer] {
        sounds.playsound("panel");
        closer.show();
    });
    closer.onPress(*this, [&closer] { closer.hide(); });
}

// Until the sun parts, a press on the model says what it still waits for.
void Orrery::needobjtext() {
    messages.MFuntxt(steps_.planetsArePlaced() ? kNothingTurnsIt : kPlanetIsMissing);
}

void Orrery::planetLanded(Clip& arm) {
    settle(arm);
    // The planets may land in any order. With blue and ringed placed and red missing the model
    // stays at a1, and the arm that completes the three starts it.
    if (!steps_.planetsArePlaced()) return;
    screen.enablefalse();
    model().gotoAndPlay("a1");
}

void Orrery::sunOpened() {
    settle(model());
    Clip& key = model()["sunKey"];
    // On a later visit the key may be gone already, and then it is hidden and not offered again.
    if (steps_.sunKey) return key.hide();
    pickUps.object_takenfun({.object = key, .item = kSunKey, .step = steps_.sunKey, .member = 4});
}

// A planet goes only on the socket of its own orbit, and the crank only into the socket of the gearbox.
// Anywhere else the item goes back to the strip.
void Orrery::tryDrop() {
    // The frame decides what can land. At a1 only the planets are tried, so the crank cannot go in
    // before all three are placed.
    if (model().currentLabel() == "a1") {
        for (int number = 1; const auto& [item, placed] : kPlanets) {
            Clip& arm = orbit(number++);
            const bool lands = uses.objectHitFunction({.item = item,
                                                       .step = steps_.*placed,
                                                       .clip = arm,
                                                       .label = "a1",
                                                       .sound = "planet",
                                                       .hitTarget = arm["socket"]});
            if (lands) return;
        }
        return;
    }
    const bool turns = uses.objectHitFunction({.item = kCrank,
                                               .step = steps_.orrery,
                                               .clip = model(),
                                               .label = "a2",
                                               .sound = "orrery",
                                               .hitTarget = model()["crankSocket"]});
    // Progress is counted in this method for the crank alone, not for each planet.
    if (turns) progress.NProgresscheck();
}

bool Orrery::giveHint() {
    // The target runs along with the list, from 14 for the blue planet to 15 for the red and 16
    // for the ringed one. Reordering kPlanets would move these frames as well as the orbits.
    for (int target = kToFirstOrbit; const auto& [item, placed] : kPlanets) {
        if (strip.holds(item)) {
            gate.ShowHintCheckzoom(HintRequest::drag(item, target, kPlanetsKey));
            return true;
        }
        ++target;
    }
    if (steps_.planetsArePlaced() && strip.holds(kCrank)) {
        gate.ShowHintCheckzoom(HintRequest::drag(kCrank, kToSocket, kSocketKey));
        return true;
    }
    // False means that the player holds nothing of use here, or that the key is already taken. The
    // caller then goes on to its own hint for an open panel.
    if (!steps_.orrery || steps_.sunKey) return false;
    hints.DummyHandVis(kOnSunKey);
    return true;
}

}  // namespace brindlemark
