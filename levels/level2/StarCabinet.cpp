/*
 * Shows the cabinet either locked or already open, as the saved step says. Solving the lock brings
 * the doors to a2, where doorsOpened offers the planet and ticks the objective.
 */
#include "levels/level2/StarCabinet.h"

namespace brindlemark {

using namespace observatory;

namespace {

constexpr std::string_view kCloseUp = "cabinetView";
constexpr int kCrownStars = 5, kBirdStars = 7, kFishStars = 4;

}  // namespace

bool StarCabinet::isOpen() const {
    return panell.shows(kCloseUp);
}

void StarCabinet::open() {
    showCloseUp(kCloseUp);
    Clip& doors = panell["mc"];
    steps_.cabinet ? doors.gotoAndStop("a2") : armLock();
    doors.attachScripts(*this, {{"a2", [this] { doorsOpened(); }}});
}

// There is no prerequisite: whoever knows the code need not look at the sky.
void StarCabinet::armLock() {
    lock.openLock({.clip = panell["mc"],
                   .step = steps_.cabinet,
                   .answer = {kCrownStars, kBirdStars, kFishStars},
                   .button = panell["mc.lock1"],
                   .label = "a1",
                   .sound = "cabinet"});
}

void StarCabinet::doorsOpened() {
    settle(panell["mc"]);
    Clip& planet = panell["mc.ringedPlanet"];
    if (steps_.ringedPlanet) return planet.hide();
    // Members 1 to 3 belong to the pick-ups in the room, so the planet takes 4.
    pickUps.object_takenfun(
        {.object = planet, .item = kRingedPlanet, .step = steps_.ringedPlanet, .member = 4});
    // The state is read before the objective is completed, so that a second run of this script
    // does not count the progress again.
    if (tasks.tasvar1 == Objectives::kOpen) progress.NProgresscheck();
    tasks.complete(tasks.tasvar1);
}

void StarCabinet::giveHint() {
    // The caller asks only while the planet has not been taken, so an open cabinet still has it to
    // point at.
    if (steps_.cabinet) return hints.DummyHandVis(kOnRingedPlanet);
    if (lock.showsAnswer()) return hints.DummyHandVis(kOnLockButton);
    gate.ShowHintCheckzoom(HintRequest::card(kCabinetCode, kCodeKey));
}

}  // namespace brindlemark
