/*
 * Builds the title and instruction pages from the shell's symbols and wires their buttons to moves
 * between level states. A new game calls `startOver()` and passes through kInst, whose button
 * leads to kGame, while continuing goes straight to kGame. When there is progress, Play first
 * opens a popup that offers both.
 */
#include "engine/course/TitlePages.h"

#include "engine/contract/LevelContainer.h"
#include "engine/screen/LevelSounds.h"
#include "engine/screen/PlayScreen.h"
#include "engine/state/HostLink.h"
#include "engine/state/LevelRecord.h"

namespace brindlemark {
namespace {

constexpr float kNothingToContinue = 0.5f;

}  // namespace

Clip& TitlePages::place(std::string_view symbol, std::string_view holder) {
    return use_.screen[holder].addChild(use_.shell->getClass(symbol));
}

void TitlePages::startHandler() {
    use_.record.fcall();  // first, because the title page asks about progress as it is built
    place("MtitileMc", "titilebtn");
    place("Mplaybtn", "playbt");
    place("MbtnContinue", "btnCon");
    // The holders are the buttons.
    use_.screen["playbt"].onPress(*this, &TitlePages::btnPlayclickfun);
    Clip& btnContinue = use_.screen["btnCon"];
    if (use_.record.hasProgress()) {
        btnContinue.onPress(*this, &TitlePages::btnContinueclickfun);
    } else {
        // Without progress the button stays in view, faded, and gets no press handler here.
        btnContinue.setAlpha(kNothingToContinue);
    }

    Clip& popup = place("MSharepop", "sharebtn");
    popup.hide();
    popup["btnPlay"].onPress(*this, &TitlePages::btnPlayclickfun1);
    popup["btnContinue"].onPress(*this, &TitlePages::btnContinueclickfun);
    MSharepopup_ = popup.shared();

    use_.shell->outerfalse();
    use_.shell->levelplaycontxy();
}

void TitlePages::btnPlayclickfun() {
    // With no progress to lose there is nothing to ask, so Play acts at once as the popup's own
    // Play does.
    if (!use_.record.hasProgress()) return btnPlayclickfun1();
    use_.sounds.playsound(kTapSound);
    MSharepopup_->show();
}

void TitlePages::btnPlayclickfun1() {
    use_.sounds.playsound(kTapSound);
    use_.record.startOver();
    use_.screen.goTo(levelState::kInst);
}

void TitlePages::btnContinueclickfun() {
    nextbtnfun();
}

void TitlePages::instHandler() {
    place("instUI", "imc")["nxtbtn"].onPress(*this, &TitlePages::nextbtnfun);
}

// Leaves the record alone, which lets the Continue buttons and the instruction page share it.
void TitlePages::nextbtnfun() {
    use_.sounds.playsound(kTapSound);
    use_.screen.goTo(levelState::kGame);
}

}  // namespace brindlemark
