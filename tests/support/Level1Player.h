// A player who knows the first level. Each move starts and ends in the room, with nothing open.
#pragma once

#include "levels/level1/Items.h"
#include "tests/support/HintFollower.h"

namespace brindlemark {

class Level1Player : public LevelPlayer {
public:
    using LevelPlayer::LevelPlayer;

    // The clips that hold the four locks' dials
    static constexpr const char* kStudyTerminal = "panell.n2.mc2.mc2a";
    static constexpr const char* kRecordsTerminal = "panell.n8.mc8.mc8a";
    static constexpr const char* kExitLock = "panell.n11.mc11.mc11a";
    static constexpr const char* kInnerView = "panell.mc";

    /// What a `HintFollower` does about the level's cards, clues and tutorial pages.
    static HintFollower::Reactions reactions();

    /// Waits the intro out and turns the tutorial's pages, up to its guided phase.
    void readTutorial();
    /// The same, and then skips the rest of it.
    void skipTutorial();
    /// From after the tutorial to the congratulation panel.
    void playToExit();

    // The study
    void playStudy();
    void takeTornPaper();
    void takeFile();
    void takePaperPiece();
    void mendTornPaper();
    void switchScannerOn();
    void scanCard();

    // The records room
    void takePaperAndBox();
    void readClockClues();
    void unlockRecordsTerminal();
    void openBox();
    void takeCluePaper();
    void combineCluePapers();
    /// Dials the exit lock's code and presses it, and leaves the rest to the level.
    void unlockExit();
    void openExit();

    /// Taps these buttons of the puzzle screen on show.
    void pressButtons(const std::vector<int>& numbers);
};

}  // namespace brindlemark
