/*
 * Switches one shared clip between close-ups and inner views by frame, and keeps the dimming of
 * the special hint in step as it opens and closes.
 */
#include "engine/screen/CloseUpPanel.h"

#include "engine/LevelRules.h"
#include "engine/screen/PlayScreen.h"

namespace brindlemark {
namespace {

constexpr Glow kInnerViewGlow{.color = Color::rgb(0xFF7533), .blur = 110};

}  // namespace

Clip& CloseUpPanel::clip() const {
    return use_.screen["panell"];
}

void CloseUpPanel::open(const Frame& closeUp) {
    clip().gotoAndStop(1);
    clip().gotoAndStop(closeUp);
    clip().show();
    use_.screen.dimSpecialHint(true);
}

void CloseUpPanel::openInnerView(std::string_view label) {
    open(label);
    clip()["mc"].setGlow(kInnerViewGlow);
    // The frame just reached may bring its own `closeBtn`, which has to take on the present
    // dimming.
    use_.screen.dimHeldButtons();
}

void CloseUpPanel::close() {
    clip().hide();
    clip().gotoAndStop(1);
    use_.screen.dimSpecialHint(false);
}

void CloseUpPanel::putFrameAround(Clip& closeUp) {
    Clip& holder = closeUp["zoomUI2"];
    holder.addChild(use_.screen.symbols().zoomUI1);
    holder.setInput(false);
}

void CloseUpPanel::Tweenzoomoutnew2() {
    // Lifts the level's own lock only; a hint display that is still moving goes on holding input.
    use_.screen.enabletrue();
    clip()["mc"].setGlow(kInnerViewGlow);
    use_.rules.moviefun();
    clip()["but"].onPress(*this, [this] { use_.rules.closezoom(); });
}

}  // namespace brindlemark
