// The telescope. Until its three rings are lined up it is a puzzle screen, and afterwards a close-up of the
// sky.
#pragma once

#include <array>

#include "engine/LevelPart.h"
#include "levels/level2/ObservatorySteps.h"

namespace brindlemark {

class Telescope : public LevelPart {
public:
    Telescope(NRgamecontainer1& container, ObservatorySteps& steps) : LevelPart(container), steps_(steps) {}

    static constexpr std::string_view kPuzzleScreen = "zoom51";

    /// What a press on it in the room does.
    void lookThrough();
    void enterPuzzle();
    void giveHint();
    void markSolved();

private:
    static constexpr int kRings = 3;

    void scramble();
    void ringPressed(const PointerEvent& press);
    void turn(int ring);
    /// The outermost ring that is not upright, or `kRings`.
    int firstCrookedRing() const;
    void showRule();
    void showSky();

    ObservatorySteps& steps_;
    std::array<int, kRings> turns_{};  ///< how many notches each ring has gone round, from the outer one in
};

}  // namespace brindlemark
