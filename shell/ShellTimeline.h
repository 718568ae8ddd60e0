// The shell's screens, which are the frames of one timeline, and the way to the elements placed on it.
#pragma once

#include <functional>
#include <map>

#include "platform/display/Clip.h"

namespace brindlemark {

class Symbols;
struct Platform;

/// Each is the number of its frame. Rules compare them, so their order matters.
enum class ShellState {
    Splash = 1,
    Declaration = 2,
    UiPackage = 3,
    Ganalytics = 4,
    Admob = 5,
    Promote = 6,
    Coremob = 7,
    Preloader = 8,
    Maintitle = 9,
    Title = 10,
    GamePage = 13,
    SelectionLevel = 17,
    LangBg = 18,
};

class ShellTimeline {
public:
    struct Neighbours {
        Platform& platform;
        Symbols& symbols;
    };
    explicit ShellTimeline(const Neighbours& neighbours) : use_(neighbours) {}

    /// Puts the timeline on the stage, at the splash. The package `Shell` must be loaded.
    void build();
    /// `work` runs each time the state is entered, once its elements are placed.
    void onEnter(ShellState state, std::function<void()> work);

    /// Returns once the state's entry work has run. Going to the state on show does nothing.
    void goTo(ShellState state);
    ShellState state() const { return state_; }
    bool isAt(ShellState state) const { return state_ == state; }

    Clip& root() const { return *root_; }
    /// A placed element. One that is not placed in this state is an error.
    Clip& operator[](std::string_view path) const { return root()[path]; }
    /// Hides the promotion overlays wherever the state on show places them. Nothing shows them again.
    void outerfalse() const;

private:
    Neighbours use_;
    ClipPtr root_;
    ShellState state_ = ShellState::Splash;
    std::map<ShellState, std::function<void()>> entryWork_;
};

}  // namespace brindlemark
