/*
 * Takes over the interface symbols that the shell keeps between levels, puts them into this
 * level's holders, and sets which controls show and how strongly. assemble() has to run before the
 * methods that reach the HUD or the toolbar, since both are null until it has filled `symbols_`;
 * of those methods, only updateCoins() tests for that.
 */
#include "engine/screen/PlayScreen.h"

#include "engine/state/HostLink.h"

namespace brindlemark {
namespace {

using Symbols = PlayScreen::Symbols;

// `symbol` is what the shell makes the clip from, `field` the key it is kept under, `member` its
// place in `symbols_`, and `holder` the path in the level clip that receives it. With an empty
// holder, assemble() leaves the clip without a parent.
struct KeptSymbol {
    std::string_view symbol, field;
    ClipPtr Symbols::*member;
    int rewindFrame;
    std::string_view holder;
};

constexpr int kAsItIs = 0;
constexpr KeptSymbol kKeptSymbols[] = {
    {"invtweenbox", "tweenbox", &Symbols::tweenbox, 4, "_tween12.invboxm"},
    {"MinvUI", "invUI_mc", &Symbols::invUI_mc, 2, "mcContent.mcContainer.inventoryUI"},
    {"taskpan", "taskpan", &Symbols::taskpan, 2, "taskcompl.mpan"},
    {"zoomUI", "zoomUI1", &Symbols::zoomUI1, kAsItIs, "zoomUI2"},
    {"setting_mc", "settingMc", &Symbols::settingMc, 2, "S_mc"},
    {"Hand_mc", "Hand_mc1", &Symbols::Hand_mc1, kAsItIs, ""},
    {"MHintani_mc1", "hintGlow", &Symbols::hintGlow, kAsItIs, ""},
    {"puzzle_design", "puzzle_design", &Symbols::puzzle_design, 2, "puzzlebtn"},
    {"MfGamePlayUI", "mcGamePlayUI", &Symbols::mcGamePlayUI, 2, "gamebtn"},
    {"MGlow_mc", "GlowObjMc", &Symbols::GlowObjMc, kAsItIs, ""},
    {"level_comp1", "level_comps", &Symbols::level_comps, kAsItIs, "level_comp"},
    {"hitspark", "spark1", &Symbols::spark1, kAsItIs, ""},
    {"MHintpanel", "hintpanel", &Symbols::hintpanel, kAsItIs, ""},
    {"MgameZoom", "gamezoom1", &Symbols::gamezoom1, kAsItIs, ""},
    {"MHintani_mc2", "hintGlow2", &Symbols::hintGlow2, kAsItIs, ""},
    {"MPauseUI", "pauseMc", &Symbols::pauseMc, kAsItIs, "pausebtn"},
};

constexpr float kDimmed = 0.5f;
constexpr float kHeld = 0.3f;

}  // namespace

ClipPtr PlayScreen::takeKept(std::string_view symbol, std::string_view field, int rewindFrame) {
    if (const ClipPtr kept = shell_->keptSymbol(field)) {
        if (rewindFrame != kAsItIs) {
            // The detour forces a real change of frame: a clip already resting on frame 1 would
            // not set itself up again by a jump to 1. A newly made one skips this.
            kept->gotoAndStop(rewindFrame);
            kept->gotoAndStop(1);
        }
        return kept;
    }
    const ClipPtr made = shell_->getClass(symbol);
    return shell_->keptSymbol(field) = made;
}

void PlayScreen::assemble() {
    for (const KeptSymbol& kept : kKeptSymbols) {
        const ClipPtr clip = symbols_.*kept.member = takeKept(kept.symbol, kept.field, kept.rewindFrame);
        // A kept clip may still sit in the holder of the level before.
        clip->removeFromParent();
        if (!kept.holder.empty()) gameMc()[kept.holder].addChild(clip);
    }
    for (const ClipPtr& ornament :
         {symbols_.zoomUI1, symbols_.GlowObjMc, symbols_.spark1, symbols_.hintpanel}) {
        ornament->setInput(false);
    }
    symbols_.hintpanel->gotoAndStop(2);
    // The table does not rewind this one, so its frame and visibility are reset here.
    symbols_.pauseMc->gotoAndStop(1);
    symbols_.pauseMc->show();
    showRoomControls();
    dimSpecialHint(false);
    setClosecheck(true);
    updateCoins();
}

void PlayScreen::setControls(bool inRoom) {
    hud().setVisible(inRoom);
    for (const char* part : {"mcContent", "_mcScrollbar"}) gameMc()[part].setVisible(inRoom);
    toolbar().setVisible(!inRoom);
}

void PlayScreen::dimSpecialHint(bool dimmed) {
    hud()["s_hint"].setAlpha(dimmed ? kDimmed : 1);
}

void PlayScreen::setClosecheck(bool honoured) {
    closecheck_ = honoured;
    dimHeldButtons();
}

void PlayScreen::dimHeldButtons() {
    const float alpha = closecheck_ ? 1 : kHeld;
    toolbar()["downbtn"].setAlpha(alpha);
    // The panel's present frame may lack this button, hence find(). The alpha is applied afresh
    // whenever an inner view opens.
    if (Clip* closeBtn = gameMc()["panell"].find("closeBtn")) closeBtn->setAlpha(alpha);
}

void PlayScreen::hidePrices() {
    for (const char* tag : {"walk_btn.plate", "walk_btn.txt1", "video_hint"}) hud()[tag].hide();
}

void PlayScreen::updateCoins() {
    for (const ClipPtr& bar : {symbols_.mcGamePlayUI, symbols_.puzzle_design}) {
        if (bar) (*bar)["tCoin_txt"].setText(shell_->TotalHintCount());
    }
}

}  // namespace brindlemark
