// A player's hands in the hosted level. Elements are named by their path from the level clip. Every action
// first waits until the level takes input, as a player waits for an animation to end.
#pragma once

#include <functional>
#include <vector>

#include "tests/support/TestGame.h"

namespace brindlemark {

class LevelPlayer {
public:
    using Caller = std::source_location;

    explicit LevelPlayer(PlayedGame& game) : game_(game) {}

    /// Is called after every action, and on every frame of waiting.
    std::function<void()> onMoment;

    PlayedGame& game() const { return game_; }
    Clip& operator[](std::string_view path) const { return game_.level().gameMc()[path]; }
    /// False too for an element that does not exist.
    bool shows(std::string_view path) const;
    bool isAt(std::string_view state) const { return game_.level().isAt(state); }
    bool takesInput() const { return game_.level().gameMc().childrenTakeInput(); }
    /// A number of the level's record; 0 when it is not there.
    int step(std::string_view key) const;
    /// The slot of the strip that shows the item, or null.
    Clip* slotOf(int item) const;
    /// A part of the HUD, or of the toolbar while that is on show.
    Clip& control(std::string_view name) const;

    void wait(Time time);
    void waitUntil(const std::function<bool()>& condition, Caller caller = Caller::current());
    void waitForInput(Caller caller = Caller::current());

    void tap(const Clip& clip, Caller caller = Caller::current());
    /// Also waits for the element to show.
    void tap(std::string_view path, Caller caller = Caller::current());
    void tap(Point point);
    void drag(Point from, Point to);
    void drag(std::string_view path, std::string_view target, Caller caller = Caller::current());
    void tapItem(int item, Caller caller = Caller::current());
    void dragItem(int item, std::string_view target, Caller caller = Caller::current());
    /// Taps the dials `n1` and up of `lock` until they show `code`.
    void setDials(std::string_view lock, const std::vector<int>& code, Caller caller = Caller::current());
    /// Closes the close-up or the inner view.
    void close();

private:
    void dragOnto(const Clip& clip, const Clip& target, Caller caller);
    void passMoment() const;

    PlayedGame& game_;
};

}  // namespace brindlemark
