/*
 * Gives a level small button actions that pass straight on to the screen, the panels, the hints,
 * the sounds and the shell. The one value held here is a note of the music switch: `setUp` takes
 * it from the shell, and the sound buttons then flip it on their own, so `setUp` must run before
 * them. The ends of a pause work through the shared play flags.
 */
#include "engine/screen/StockHandlers.h"

#include "engine/LevelRules.h"
#include "engine/LevelTables.h"
#include "engine/hints/HintCard.h"
#include "engine/hints/HintDisplays.h"
#include "engine/hints/ItemHint.h"
#include "engine/screen/CloseUpPanel.h"
#include "engine/screen/LevelSounds.h"
#include "engine/screen/PlayScreen.h"
#include "engine/state/HostLink.h"
#include "engine/state/PlayFlags.h"

namespace brindlemark {
namespace {

constexpr int kTaskCard = 5;

}  // namespace

void StockHandlers::setUp() {
    musicOff_ = !use_.shell->bgsoundon();
}

void StockHandlers::WalkthroughFun() {
    use_.itemHint.forget();
    use_.sounds.playsound(kTapSound);
    use_.hints.GlowVisFalseFun();
    use_.shell->walkthroughFun(use_.shell.WalkThrough_url_no());
}

void StockHandlers::adsfun() {
    use_.shell->adsFun();
}

void StockHandlers::taskfun() {
    use_.card.open(kTaskCard);
}

void StockHandlers::puzzle_congssFun2() {
    // Opening a lock or firing a tap leaves input locked, so it is unlocked here for the room that
    // follows.
    use_.screen.enabletrue();
    use_.screen.goTo(kFirstRoom);
}

void StockHandlers::closeCloseUp() {
    use_.itemHint.forget();
    use_.hints.GlowVisFalseFun();
    use_.sounds.playsound(kCloseSound);
    use_.panell.close();
    use_.rules.updatecheckFun();
}

void StockHandlers::closePanelOver(std::string_view puzzleScreen) {
    use_.hints.GlowVisFalseFun();
    use_.panell.close();
    use_.screen.goTo(puzzleScreen);
}

void StockHandlers::onclickFreeclose() {
    use_.screen["FreeZoomHintpath_mc"].gotoAndStop(1);
}

void StockHandlers::zoomHintVisibleclose() {
    use_.sounds.playsound(kCloseSound);
    use_.flags.pausevar = false;
}

void StockHandlers::soundreset() {
    use_.flags.pausevar = false;
    use_.flags.hintnewvar = true;
}

void StockHandlers::repausefun() {
    soundreset();
    Clip& pauseMc = *use_.screen.symbols().pauseMc;
    pauseMc.hide();
    pauseMc.gotoAndStop(1);
    use_.sounds.gamesound();
}

void StockHandlers::soundActions() {
    // The note flips first, so the test below sees the new state: from false it becomes true and
    // the handler ends here, and the next press makes it false and restarts the music.
    CsoundActions();
    if (musicOff_) return;
    use_.sounds.gamesound();
    use_.screen.symbols().pauseMc->gotoAndStop(1);
}

void StockHandlers::soundActions1() {
    use_.sounds.playsound(kCloseSound);
}

}  // namespace brindlemark
