// The first level: from the study, through the records room, to the exit. This class wires its parts
// together and answers the engine; README.md gives the way through.
#pragma once

#include "levels/level1/HintTree.h"
#include "levels/level1/puzzles/ColourPuzzle.h"
#include "levels/level1/puzzles/SequencePuzzle.h"
#include "levels/level1/scenes/Intro.h"
#include "levels/level1/scenes/RecordsRoom.h"
#include "levels/level1/scenes/Study.h"
#include "levels/level1/views/Views.h"

namespace brindlemark::level1 {

// Joins the level's parts to the engine: the overrides answer from the steps or pass the call on
// to a part. The parts share one Steps through context_, and those that deal with views share
// views_, so a step raised in one part is at once seen by the others.
class Level1 final : public NRgamecontainer1 {
public:
    explicit Level1(const LevelSite& site);

    void updatecheckFun() override;
    std::string_view startRedirection() const override;

    void applyItemStartRules() override;
    void applyUsedUpRules() override;
    void inerwindowfun() override;
    void tryDrop() override;

    void dialTurned() override;
    // Full as soon as the exit code is accepted (2), before the lock reaches kLockDone (3).
    bool progressIsFull() const override { return steps_.puzzle11 >= kCodeAccepted; }

    void HintCountFun1() override { hintTree_.showNextHint(); }
    void stopClueAnimation() override;

    bool tutorialIsOver() const override { return steps_.puzzle2 >= kTerminalDone; }
    bool introductionIsDone() const override { return intro_.wasSeen(); }
    bool tutorialGuides() const override;
    bool guidedViewIsDone() const override;

private:
    std::vector<LevelTables::Scene> scenes();
    std::vector<LevelTables::Item> items();

    // Members are built in the order of declaration. The context refers to steps_, and the parts
    // take context_ and mostly views_, so those three must stay ahead of them.
    Steps steps_{levelRecord};
    Part::Context context_{*this, steps_};
    Views views_{context_};
    Intro intro_{context_};
    Study study_{context_, views_};
    RecordsRoom recordsRoom_{context_, views_};
    ColourPuzzle colourPuzzle_{context_, views_};
    SequencePuzzle sequencePuzzle_{context_, views_};
    HintTree hintTree_{context_, views_};
};

}  // namespace brindlemark::level1
