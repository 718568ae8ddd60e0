/*
 * Keeps a weighted step count in the level's record and draws it as a frame of the HUD's progress
 * bar. NProgresscheck raises the count, redraws and has the record kept, while NProgresscheck1
 * only redraws.
 */
#include "engine/course/ProgressMeter.h"

#include <algorithm>
#include <cmath>

#include "engine/LevelRules.h"
#include "engine/screen/PlayScreen.h"
#include "engine/state/LevelRecord.h"

namespace brindlemark {
namespace {

// Steps count for less near the end, so that a long level does not fill the bar too soon.
constexpr int kNearlyFull = 90;
constexpr int kEarlyStep = 5;
constexpr int kLateStep = 3;

int percentage(int part, int whole) {
    return static_cast<int>(std::lround(100.0 * part / whole));
}

}  // namespace

ProgressMeter::ProgressMeter(Neighbours neighbours)
    : pcount(neighbours.record, "pcount"), use_(neighbours), procount_(neighbours.record, "procount") {}

void ProgressMeter::NProgresscheck() {
    // From zero, eighteen steps reach 90, and the next four give 93, 96, 99 and 102; the count
    // itself has no cap.
    procount_ = procount_ + (procount_ < kNearlyFull ? kEarlyStep : kLateStep);
    NProgresscheck1();
    use_.record.keep();
}

void ProgressMeter::NProgresscheck1() {
    Clip& bar = use_.screen.hud()["progressbar"];
    const int frames = bar.totalFrames();
    const bool full = procount_ > 0 && use_.rules.progressIsFull();
    const int frame = full ? frames : std::min(percentage(procount_, frames), frames);
    bar.gotoAndStop(frame);
    bar["Txt"].setValue("percent", percentage(frame, frames));
}

void ProgressMeter::savesharedobj(Step& step, int value) {
    // Set before the step is counted, because counting also has the record kept. Setting an
    // unchanged value still counts.
    step = value;
    NProgresscheck();
}

}  // namespace brindlemark
