/*
 * Carries a clip between two elements by playing its own frames while a tween moves it, with a
 * script on the last frame to end the flight.
 */
#include "economy/RewardFlight.h"

#include "platform/display/Stage.h"

namespace brindlemark {

namespace {

enum FlightFrame { kAtRest = 1, kTakeOff = 2 };

}  // namespace

void flyReward(const Owner& owner, Clip& flight, const Clip& from, const Clip& to,
               std::function<void()> landed) {
    flight.gotoAndStop(kAtRest);
    flight.attachScripts(owner, {{flight.totalFrames(), [&flight, landed = std::move(landed)] {
                                      // Reset before the callback, so that a callback which starts
                                      // the clip again is not undone.
                                      flight.gotoAndStop(kAtRest);
                                      if (landed) landed();
                                  }}});

    // The ends may have different parents, so both go through stage coordinates into those of the
    // flight's parent.
    const auto originOf = [&](const Clip& clip) { return flight.parent()->fromStage(clip.toStage({})); };
    const Point goal = originOf(to);
    // A clip of 33 frames gets 33 - 2 - 1 = 30 frame times.
    const Time time = Time(1s) * (flight.totalFrames() - kTakeOff - 1) / static_cast<int>(kNormalFrameRate);
    flight.setPosition(originOf(from));
    flight.stage().tweens().to(owner, flight,
                               {.x = goal.x, .y = goal.y, .time = time, .ease = {Ease::Quad, Ease::In}});
    flight.gotoAndPlay(kTakeOff);
}

}  // namespace brindlemark
