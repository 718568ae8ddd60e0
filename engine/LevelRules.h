// The questions that the engine asks of a level, and the moments at which it lets the level act.
#pragma once

#include <string_view>

namespace brindlemark {

class LevelRules {
public:
    virtual ~LevelRules() = default;

    // Scenes

    /// The room refresh: redraws the room on show from the step fields.
    virtual void updatecheckFun() = 0;
    /// The scene at which play must start instead of the saved one, if there is one.
    virtual std::string_view startRedirection() const { return {}; }
    /// The close-up dispatch and the close-up's close button, for `CloseUpPanel::Tweenzoomoutnew2`.
    virtual void moviefun() {}
    virtual void closezoom() {}

    // Items

    /// Gives and takes items whenever play starts.
    virtual void applyItemStartRules() {}
    /// Takes finished items away, after each pick-up and when the story popup is closed.
    virtual void applyUsedUpRules() {}
    /// Takes away the finished items that no room may be entered with.
    virtual void inerwindowfun() {}
    /// The drop table: a dragged item was let go. Try its uses with `ItemUses`.
    virtual void tryDrop() {}
    /// The strip has changed.
    virtual void GroupObjFun() {}
    /// A drag has begun.
    virtual void GroupObjFunNull() {}
    /// The pointer has come over the slot that holds this item.
    virtual void mouseOver(int /*item*/) {}

    // Puzzles and progress

    /// A dial of the armed lock has moved on.
    virtual void dialTurned() {}
    /// A template skip was granted, and its puzzle screen is about to be left.
    virtual void puzzleSkipped(int /*puzzle*/) {}
    /// Whether the progress bar stands full, whatever the count.
    virtual bool progressIsFull() const { return false; }
    /// Whether the objectives panel leaves after one second instead of two.
    virtual bool objectivesCloseEarly() const { return true; }
    /// Whether the end transition plays between the second task's tick and the result panel.
    virtual bool endsWithTransition() const { return false; }
    /// Whether the end of the story's first part raises the objectives panel.
    virtual bool storyLeadsToObjectives() const { return true; }

    // Hints

    /// The hint decision: asks `HintGate` for the one next hint, shows a free one of `HintDisplays`, or does
    /// nothing. The displays have just been cleared.
    virtual void HintCountFun1() = 0;
    /// Stops and hides the clue animation of the open view, if it has one.
    virtual void stopClueAnimation() {}

    // The tutorial

    /// Whether the part of the level that the tutorial covers is done.
    virtual bool tutorialIsOver() const { return true; }
    /// Whether the opening is over, so that the first objective may be shown.
    virtual bool introductionIsDone() const { return true; }
    /// Whether the tutorial shows its overlay, and makes its automatic hints, here and now.
    virtual bool tutorialGuides() const { return !tutorialIsOver(); }
    /// Whether the guided player has finished the open view, and so may close it.
    virtual bool guidedViewIsDone() const { return false; }
};

}  // namespace brindlemark
