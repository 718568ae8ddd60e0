// The toolbar of a puzzle screen, and the ready-made help that a level may wire to it.
#pragma once

#include <array>
#include <string>

#include "engine/Components.h"
#include "engine/contract/LevelHost.h"
#include "platform/time/EventLoop.h"

namespace brindlemark {

/// The template help comes in three sets, each with a puzzle number of its own.
enum class HelpSet { First, Second, Third };

class PuzzleTools : public Owner {
public:
    struct Neighbours {
        PlayScreen& screen;
        HostLink& shell;
        LevelSounds& sounds;
        HintDisplays& hints;
        ItemHint& itemHint;
        LevelRules& rules;
    };
    PuzzleTools(Owner& parent, Neighbours neighbours) : Owner(parent), use_(neighbours) {}

    struct Puzzle {
        int number;             ///< its skip and its video are bought under this number
        int zoomID;             ///< the key that its hint is bought under
        std::string backFrame;  ///< the room that the back button leads to
        /// What `skipbtn`, `resetbtn` and `identy` do. The last two show on every puzzle screen.
        Action skip, reset, showRules;
    };

    void setUp();
    /// Shows the toolbar in place of the HUD and the strip, set up for `puzzle`.
    void startpuzzz(Puzzle puzzle);
    /// The room that the back button leads to: none at the start of play, until a puzzle screen gives one.
    /// While there is none the back button does nothing.
    const std::string& backFrame() const { return backFrame_; }
    /// Opens the earn panel.
    void Earn_btnfun();

    /// `videoID1` to `videoID3`. The first is the puzzle that was opened last.
    int videoID(HelpSet set) const { return videoID_[static_cast<int>(set)]; }
    void setVideoID(HelpSet set, int puzzle) { videoID_[static_cast<int>(set)] = puzzle; }

    /// Asks the shell for the skip of `puzzle`, which is free when it was bought before. The coins, and the
    /// price tag when the puzzle is the toolbar's own, are brought up to date before `answer` hears.
    void yes_skip(int puzzle, HelpCallback answer);
    /// The template skip: on a grant the level hears `puzzleSkipped`, and the screens that the set knows are
    /// left for their rooms. From any other the player stays, with the toolbar.
    void add_skipfun(HelpSet set);
    /// The template video, and the refusal button of a level's own prompt for it.
    void add_videofun(HelpSet set);
    void no_video();

private:
    void wire(std::string_view button, Action action);
    /// A skip that has been bought once is free from then on, and loses its price tag.
    void showSkipAsBought(bool bought);
    void playTwoTaps();
    void funskipPuzzle(HelpSet set, bool granted);

    Neighbours use_;
    std::string backFrame_;
    std::array<int, 3> videoID_{};
};

}  // namespace brindlemark
