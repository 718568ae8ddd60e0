// A player who knows the second level, the observatory.
#pragma once

#include "levels/level2/ObservatorySteps.h"
#include "tests/support/HintFollower.h"

namespace brindlemark {

class Level2Player : public LevelPlayer {
public:
    using LevelPlayer::LevelPlayer;

    /// What a `HintFollower` does about the level's story and its card.
    static HintFollower::Reactions reactions();

    void readStory();
    /// From after the story to the congratulation panel.
    void playToExit();
    /// From after the story to the key's use on the door, which ends the level.
    void openDoor();

    void openDome();
    void turnRings(std::initializer_list<int> rings);
    void emptyCabinet();
    /// Takes the crank back from the winch, and drags each planet and then the crank into the orrery.
    void winKey();
    /// The socket of the planet's orbit in the orrery, from the sun outwards as the notes draw them.
    static std::string orbitOf(observatory::Item planet);

    /// The message on show; 0 when there is none.
    int message() const { return shows("Mtxt") ? (*this)["Mtxt"].currentFrame() : 0; }
};

}  // namespace brindlemark
