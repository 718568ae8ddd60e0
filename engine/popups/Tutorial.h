// The overlay `tutorial`: some pages of explanation, and then a guided phase in which hints come by
// themselves and cost nothing.
#pragma once

#include "engine/Components.h"
#include "engine/state/RecordField.h"
#include "platform/display/Clip.h"

namespace brindlemark {

class Tutorial : public Owner {
public:
    struct Neighbours {
        PlayScreen& screen;
        LevelRecord& record;
        PlayFlags& flags;
        LevelSounds& sounds;
        HintDisplays& hints;
        HintGate& gate;
        Objectives& tasks;
        LevelRules& rules;
    };
    Tutorial(Owner& parent, Neighbours neighbours);

    /// Whether the guided phase is on.
    bool tutostart1() const { return tutostart1_; }
    /// Whether the question was answered with no.
    bool tutofinish1() const { return tutofinish1_; }
    /// Whether it has been neither begun, declined nor skipped.
    bool isUntouched() const { return !tutofinish1_ && !tutofinish2_ && !tutofinish3_; }
    /// Whether the level should show its note `FinalTut`.
    bool finalNoteIsDue() const;

    /// Asks whether the player wants the tutorial.
    void ask();
    /// Starts it at the first page of explanation.
    void tutorialfun1();
    /// Takes the overlay away for now, as a puzzle screen does.
    void hide() { overlay().hide(); }
    /// Brings it back where the saved flags say it stood, unless the tutorial has no place here.
    void restore();

    /// For the skip button of the level's overlay `Tut1`.
    void tutolistenerskipg();
    /// For the close button of the level's note `FinalTut`. It ends the guided phase.
    void Tutclosefun();

    /// The guided phase's share of the clock's tick.
    void tick();
    /// Until the next tick.
    void hideSkipButton();

private:
    Clip& overlay() const;
    void showPage(int page);
    void pressed(const PointerEvent& press);
    void tutolistener();
    void tutolisteneryes();
    void tutolistenerno();
    void tutolistenerskip();
    void tutolisteneryesskip();
    void tutolistenernoskip();
    void showGuidedPage();
    void abandon();
    void checkTasks();
    void makeAutomaticHint();

    Neighbours use_;
    Flag tutostart1_, tutofinish1_;
    Flag tutofinish2_;  ///< begun
    Flag tutofinish3_;  ///< skipped
    Step puzzle33_;     ///< 1 once the final note was closed
};

}  // namespace brindlemark
