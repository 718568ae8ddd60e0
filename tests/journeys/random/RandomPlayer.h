// One game on the real shell, played at random from a seed. It fails the test when an error is absorbed, a
// balance goes negative, the game stands still without being paused, or control cannot be got back.
#pragma once

#include <deque>

#include "tests/journeys/random/ControlPicker.h"
#include "tests/journeys/random/Coverage.h"
#include "tests/journeys/random/Surroundings.h"

namespace brindlemark {

class RandomPlayer {
public:
    RandomPlayer(unsigned seed, Coverage& coverage);

    /// Prints each action before it is made, for a game that crashes.
    bool thinksAloud = false;

    /// Launches the game and makes that many actions, unless the test fails sooner.
    void play(int actions);
    /// Follows the hints to the end of the level that is being played, and then of the other, from its save.
    void finishLevels();

    /// A line for each of the last actions.
    std::string lastActions() const;
    TestGame& game() { return game_; }

private:
    void act();
    void say(const std::string& action);
    void check();
    void pass(Time time);

    // The actions
    void tapControl();
    void tapAnywhere();
    void tapTwice();
    void hold();
    void drag();
    void wait();
    void pressBack();
    void visitBackground();
    void changeSurroundings();
    void quit();
    void kill();
    void headForALevel();
    void takeAHint();
    void regainControl();

    void presetPlayer();
    void launch();
    void tap(const Spot& spot);
    void endPress(Point point);

    bool canTap(const Clip* clip);
    bool hasControl();
    bool canAskForAHint();
    void makeHintsFree();
    void enterLevel(int number);
    void finishLevel();

    Stage& stage() { return game_.platform().stage(); }
    LevelContainer* level() { return game_.shell().hostedLevel.gamecontainer(); }

    Dice dice_;
    Coverage& coverage_;
    std::vector<std::string> errors_;
    TestGame game_;
    Surroundings surroundings_{game_, dice_};
    ControlPicker picker_{dice_};
    /// How much this player likes being helped along, and how long they take between actions.
    float helpfulness_;
    Time pace_;
    int actionsMade_ = 0;
    std::deque<std::string> lastActions_;
};

}  // namespace brindlemark
