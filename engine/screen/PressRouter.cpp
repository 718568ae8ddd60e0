/*
 * Turns the name of a pressed clip into a change of scene or the closing of a view; a name that
 * matches no test does nothing. The tests run in order, so exact names come before the general one
 * for puzzle screens. The back and close buttons also heed closecheck(), which the guided tutorial
 * may turn off.
 */
#include "engine/screen/PressRouter.h"

#include "engine/LevelRules.h"
#include "engine/LevelTables.h"
#include "engine/contract/LevelContainer.h"
#include "engine/hints/HintCard.h"
#include "engine/hints/HintDisplays.h"
#include "engine/hints/HintGate.h"
#include "engine/hints/ItemHint.h"
#include "engine/inventory/InventoryStrip.h"
#include "engine/screen/CloseUpPanel.h"
#include "engine/screen/LevelSounds.h"
#include "engine/screen/PlayScreen.h"
#include "engine/screen/PuzzleTools.h"
#include "engine/state/PlayFlags.h"

namespace brindlemark {
namespace {

constexpr int kLastRoutedHint = 9;

bool namesPuzzleScreen(std::string_view name) {
    // The word may stand anywhere: `zoom14` counts, and `fzoom14` does not because of its first
    // letter.
    return name.find("zoom") != name.npos && !name.starts_with('f');
}

}  // namespace

void PressRouter::attach() {
    use_.screen.gameMc().onPress(*this, &PressRouter::zoomFun);
}

void PressRouter::zoomFun(const PointerEvent& press) {
    const std::string& name = press.target.name();
    if (name == "mcDownRight" || name == "mcUpLeft") {
        scrollArrowPressed();
    } else if (name == levelState::kCong) {
        use_.screen.goTo(name);
    } else if (name == "downbtn") {
        if (use_.screen.closecheck()) leavePuzzleScreen();
    } else if (name == "closeBtn") {
        if (use_.screen.closecheck()) closeInnerView();
    } else if (name == "main1" || name == "main2") {
        use_.strip.NewClickFun();
        goStraightTo(name);
    } else if (name == "main3" || name == "main4") {
        goStraightTo(name);
    } else if (name == "zoom51") {
        // This name would pass namesPuzzleScreen() too, so it is caught earlier:
        // enterPuzzleScreen() would end with `hintnewvar` true, where this screen needs it false.
        goStraightTo(name);
        use_.flags.hintnewvar = false;
    } else if (namesPuzzleScreen(name)) {
        enterPuzzleScreen(name);
    }
}

void PressRouter::scrollArrowPressed() {
    use_.sounds.playsound(kTapSound);
    use_.itemHint.TYROncompleteFunction();
    use_.hints.GlowVisFalseFun();
}

// A screen that names no room has no way back: a jump to no label would leave the level clip on its first
// frame, with nothing to press.
void PressRouter::leavePuzzleScreen() {
    if (use_.toolbar.backFrame().empty()) return;
    use_.itemHint.forget();
    use_.hints.GlowVisFalseFun();
    // The room's handler runs within this call, so the strip and the card are dealt with when the
    // room is already on show.
    use_.screen.goTo(use_.toolbar.backFrame());
    use_.strip.NewClickFun();
    use_.card.hintfuncom();
    use_.sounds.playsound(kCloseSound);
    use_.flags.hintnewvar = true;
}

void PressRouter::closeInnerView() {
    use_.itemHint.forget();
    use_.flags.hintnewvar = true;
    use_.hints.GlowVisFalseFun();
    use_.sounds.playsound(kCloseSound);
    use_.strip.showViewedItem();
    use_.panell.close();
    use_.strip.NewClickFun();
    use_.card.hintfuncom();
    use_.rules.updatecheckFun();
}

void PressRouter::goStraightTo(std::string_view scene) {
    use_.hints.GlowVisFalseFun();
    use_.sounds.playsound(kTapSound);
    use_.screen.goTo(scene);
}

// The hint number is set before the jump, because the jump runs the scene's own handler before it
// returns.
void PressRouter::enterPuzzleScreen(std::string_view scene) {
    const auto& entries = use_.tables.main2Arr;
    // Entry 0 is not compared, and a short table ends the loop early: with five entries, hints 1
    // to 4 are tried. If a scene stands at both 2 and 4, then 4 is set last.
    for (int hint = 1; hint <= kLastRoutedHint && hint < std::ssize(entries); ++hint) {
        if (entries[hint] == scene) use_.gate.setHID(hint);
    }
    use_.itemHint.forget();
    goStraightTo(scene);
    use_.flags.hintnewvar = true;
}

}  // namespace brindlemark
