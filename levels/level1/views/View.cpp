/*
 * Supplies the moves that the views build their states from: waiting for a tap, offering an item,
 * showing messages and clues, and closing. Each works on the view's current clip, looked up by
 * path at every call.
 */
#include "levels/level1/views/View.h"

namespace brindlemark::level1 {

// A close-up numbered 5 with the path "mc5.mc5a" would get "n5.mc5.mc5a".
View::View(Context context, CloseUp closeUp, std::string_view path)
    : Part(context),
      label_(labelOf(closeUp)),
      path_("n" + std::to_string(closeUp) + "." + std::string(path)) {}

void View::awaitTap(Step& step, std::string_view target) {
    flags.hintnewvar = true;
    taps.Click_Movefun({.clip = clip(),
                        .step = step,
                        .label = std::string(clip().currentLabel()),
                        .tapClip = target.empty() ? clip() : clip()[target]});
}

void View::offer(Clip& object, Item item, Step& step, int taken) {
    flags.hintnewvar = true;
    if (step >= taken) return object.hide();
    pickUps.object_takenfun({.object = object, .item = item, .step = step});
}

void View::needobjtext(bool lacking, Message message) {
    Clip& area = clip()["objtext"];
    area.setVisible(lacking);
    area.onPress(*this, [this, message] { messages.MFuntxt(message); });
}

void View::glitter() {
    clip()["spark"].addChild(screen.symbols().spark1);
}

void View::showClue() {
    if (!tutorial.tutostart1()) return;
    // Captured as a shared pointer, since the view may close within the 300 ms.
    const ClipPtr clue = clip()["cluemov"].shared();
    clue->show();
    after(300ms, [clue] { clue->gotoAndStop(clue->totalFrames()); });
}

void View::hideClue() {
    if (Clip* clue = clip().find("cluemov")) clue->hide();
}

void View::closeItself() {
    // Close first: the rooms' refresh finishes the exit lock or the scan only when the panel no
    // longer shows it.
    panell.close();
    rules.updatecheckFun();
}

}  // namespace brindlemark::level1
