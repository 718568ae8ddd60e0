/*
 * Steps the overlay through its question, explanations and guided phase, and keeps in the level
 * record how far it got. Presses arrive in one handler, which picks a listener by the button's
 * name; the listener then changes page and flags. Once the guided phase is on, the clock's tick
 * makes hints as long as `hintnewvar` is set. Skipping and closing the final note both end that
 * phase, and both must turn closecheck on again, since the tick may have turned it off.
 */
#include "engine/popups/Tutorial.h"

#include "engine/LevelRules.h"
#include "engine/hints/HintDisplays.h"
#include "engine/hints/HintGate.h"
#include "engine/popups/Objectives.h"
#include "engine/screen/LevelSounds.h"
#include "engine/screen/PlayScreen.h"
#include "engine/state/PlayFlags.h"

namespace brindlemark {
namespace {

enum Page { kQuestion = 1, kFirstExplanation, kGuided = 7, kConfirmSkip };

constexpr std::string_view kPageSound = "arrowsnd";

/// The explanations run 2 to 6, 11, 12, and then the guided phase begins.
int pageAfter(int page) {
    // Frames 7 and 8 are the guided page and the skip question, so 6 jumps to 11, and 12 goes back
    // down to 7.
    return page == 6 ? 11 : page == 12 ? kGuided : page + 1;
}

}  // namespace

Tutorial::Tutorial(Owner& parent, Neighbours neighbours)
    : Owner(parent),
      use_(neighbours),
      tutostart1_(neighbours.record, "tutostart1"),
      tutofinish1_(neighbours.record, "tutofinish1"),
      tutofinish2_(neighbours.record, "tutofinish2"),
      tutofinish3_(neighbours.record, "tutofinish3"),
      puzzle33_(neighbours.record, "puzzle33") {}

Clip& Tutorial::overlay() const {
    return use_.screen["tutorial"];
}

bool Tutorial::finalNoteIsDue() const {
    return tutostart1_ && puzzle33_ < 1 && use_.rules.tutorialIsOver();
}

void Tutorial::showPage(int page) {
    overlay().gotoAndStop(page);
    overlay().show();
    overlay().onPress(*this, &Tutorial::pressed);
}

void Tutorial::pressed(const PointerEvent& press) {
    const std::string& name = press.target.name();
    // The yes and no buttons serve two questions, so the frame decides: yes on frame 1 starts the
    // tutorial, yes on frame 8 abandons it. It is read before a listener can turn the page.
    const bool confirming = overlay().currentFrame() == kConfirmSkip;
    if (name == "btnclose") tutolistener();
    if (name == "skip") tutolistenerskip();
    if (name == "yesbtn") confirming ? tutolisteneryesskip() : tutolisteneryes();
    if (name == "nobtn") confirming ? tutolistenernoskip() : tutolistenerno();
}

void Tutorial::ask() {
    showPage(kQuestion);
}

void Tutorial::tutorialfun1() {
    tutofinish2_ = true;
    showPage(kFirstExplanation);
}

void Tutorial::restore() {
    if (!use_.rules.tutorialGuides()) return hide();
    if (tutostart1_) return showGuidedPage();
    // The page itself is not saved: a player who left on page 5 starts again at page 2.
    if (tutofinish2_ && !tutofinish1_) tutorialfun1();
}

void Tutorial::showGuidedPage() {
    showPage(kGuided);
    use_.flags.hintnewvar = true;
}

void Tutorial::tutolistener() {
    const int page = pageAfter(overlay().currentFrame());
    if (page == kGuided) {
        showGuidedPage();
        tutostart1_ = true;
        return checkTasks();
    }
    showPage(page);
    use_.sounds.playsound(kPageSound);
}

void Tutorial::tutolisteneryes() {
    tutorialfun1();
    use_.sounds.playsound(kPageSound);
}

void Tutorial::tutolistenerno() {
    hide();
    tutofinish1_ = true;
    checkTasks();
    use_.sounds.playsound(kPageSound);
}

void Tutorial::checkTasks() {
    if (use_.rules.introductionIsDone()) use_.tasks.presentOnce();
}

void Tutorial::tutolistenerskip() {
    // With the flag off, tick() makes no automatic hint while the question is up. Answering no
    // sets it again through showGuidedPage().
    use_.flags.hintnewvar = false;
    use_.hints.GlowVisFalseFun();
    showPage(kConfirmSkip);
    use_.sounds.playsound(kPageSound);
}

void Tutorial::tutolistenernoskip() {
    showGuidedPage();
    use_.sounds.playsound(kPageSound);
}

void Tutorial::tutolisteneryesskip() {
    abandon();
    checkTasks();
    use_.rules.stopClueAnimation();
}

void Tutorial::tutolistenerskipg() {
    Clip& puzzleOverlay = use_.screen["Tut1"];
    puzzleOverlay.hide();
    puzzleOverlay.gotoAndStop(1);
    abandon();
}

void Tutorial::abandon() {
    tutostart1_ = false;
    tutofinish1_ = false;
    tutofinish2_ = false;
    // With tutofinish1_ and tutofinish2_ cleared, this flag alone keeps isUntouched() false.
    tutofinish3_ = true;
    use_.flags.hintnewvar = false;
    use_.screen.setClosecheck(true);
    hide();
    use_.hints.GlowVisFalseFun();
    use_.sounds.playsound(kPageSound);
}

void Tutorial::Tutclosefun() {
    use_.screen["FinalTut"].hide();
    // finalNoteIsDue() wants a value below 1, so the note does not come due again.
    puzzle33_ = 1;
    tutostart1_ = false;
    use_.screen.setClosecheck(true);
    use_.sounds.playsound(kTapSound);
}

void Tutorial::tick() {
    if (use_.rules.tutorialIsOver()) hide();
    if (!tutostart1_ || use_.tasks.task1 < 1 || !use_.rules.tutorialGuides()) return;
    if (use_.flags.hintnewvar) makeAutomaticHint();
    if (Clip* skip = overlay().find("skip")) skip->show();
}

void Tutorial::makeAutomaticHint() {
    use_.gate.decideHint();
    use_.rules.updatecheckFun();
    if (!use_.hints.pointsTheWayOut()) use_.screen.setClosecheck(false);
    // Comes second so that it wins: once the guided view is done, the buttons work even if the
    // hint does not point the way out.
    if (use_.rules.guidedViewIsDone()) use_.screen.setClosecheck(true);
}

void Tutorial::hideSkipButton() {
    if (Clip* skip = overlay().find("skip")) skip->hide();
}

}  // namespace brindlemark
