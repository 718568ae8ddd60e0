// A player who knows nothing of the level, and only does what is drawn for them: they tap where the hand or a
// glow is, repeat a drag that is demonstrated, and otherwise ask for a hint. What to do about a card or a
// tutorial page is the one thing that they are told, in a table for each level.
//
// Hints must be free or paid for without a question: see `HintFollower::wealth`.
#pragma once

#include <optional>

#include "tests/support/LevelPlayer.h"

namespace brindlemark {

class HintFollower {
public:
    /// While the element is on show, at that frame unless it is 0, the player does this.
    struct Reaction {
        std::string path;
        int frame;
        std::function<void(LevelPlayer&)> action;
    };
    /// The first row that applies is taken.
    using Reactions = std::vector<Reaction>;

    HintFollower(LevelPlayer& player, Reactions reactions)
        : player_(player), reactions_(std::move(reactions)) {}

    /// Keys for `TestGame::preset`, with which every hint is bought at once.
    static Map wealth();

    /// In a few views that only a detour reaches, the hint button rightly shows nothing. Set this for a game
    /// that has been played at random, and the player then closes such a view.
    bool closesSilentViews = false;

    /// Makes one move, and says whether there was one to make. There is none when even the hint button shows
    /// nothing.
    bool move();
    /// Whether any hint is on show: a glow, a glowing cell, the hand or a card.
    bool seesAHint() const;
    /// Whether a room's special hint has marked anything.
    bool seesMarkedRoom() const;

    /// Moves until the level ends. It fails the test when the hints run out or go round in a circle.
    void playToExit();

private:
    bool followWhatIsShown();
    bool react();
    bool repeatDemonstration();
    bool tapWhatGlows();
    /// The first element on show that is an instance of `symbol`, or null.
    const Clip* shown(std::string_view symbol) const;
    std::optional<Point> glowingCell() const;

    LevelPlayer& player_;
    Reactions reactions_;
};

}  // namespace brindlemark
