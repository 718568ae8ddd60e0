// Finds out whether a level can be finished from wherever it is left. All that a level saves is its record,
// so each different record that a game passes through stands for every moment at which it has that record:
// between steps, and in the middle of animations.
//
//     LeaveAnywhere saves(game, player);
//     ...play...
//     saves.continueEach([](TestGame& game) { ...launch, continue and finish... });
#pragma once

#include "tests/support/LevelPlayer.h"

namespace brindlemark {

class LeaveAnywhere {
public:
    /// From now on, whenever the record has changed, the game is sent to the background and its files are
    /// copied. Play then goes on.
    LeaveAnywhere(TestGame& game, LevelPlayer& player);
    ~LeaveAnywhere() { player_.onMoment = nullptr; }

    std::size_t count() const { return saves_.size(); }
    /// Whether the game was left with that value in its record.
    bool includes(std::string_view key, const Value& value) const;
    /// Hands `finish` a game that is not launched yet, once for each copy, and expects the level to have
    /// ended afterwards.
    void continueEach(const std::function<void(TestGame&)>& finish) const;

private:
    struct Save {
        Map record;
        MemoryStorage files;
    };

    void saveIfChanged();

    TestGame& game_;
    LevelPlayer& player_;
    std::vector<Save> saves_;
};

}  // namespace brindlemark
