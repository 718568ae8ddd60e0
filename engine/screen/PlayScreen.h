// The level clip in play: the interface symbols that go into its holders, and the lock on its input.
#pragma once

#include <set>

#include "engine/Components.h"
#include "engine/screen/HeldLook.h"
#include "platform/display/Stage.h"

namespace brindlemark {

/// The hint displays that hold the level's input while they move.
enum class HintHold { CardAnimation, DragDemonstration };

class PlayScreen {
public:
    /// Each is null until play has started. The shell keeps them from level to level.
    struct Symbols {
        ClipPtr mcGamePlayUI;   ///< the HUD
        ClipPtr puzzle_design;  ///< the toolbar of puzzle screens
        ClipPtr settingMc;      ///< the menu
        ClipPtr pauseMc;
        ClipPtr invUI_mc;              ///< the strip's cells
        ClipPtr taskpan;               ///< the body of the objectives panel
        ClipPtr zoomUI1;               ///< the frame around a close-up
        ClipPtr tweenbox;              ///< the name under an item that is picked up
        ClipPtr GlowObjMc;             ///< the flash where it was pressed
        ClipPtr spark1;                ///< glitter, for a level to put on a drop target
        ClipPtr hintGlow;              ///< the glow on what a hint means
        ClipPtr hintGlow2;             ///< the glow on a scroll arrow
        ClipPtr Hand_mc1;              ///< the hand that shows a drag
        ClipPtr level_comps;           ///< the transition at the level's end
        ClipPtr hintpanel, gamezoom1;  ///< for a level to place
    };

    PlayScreen(Clip& gameMc, HostLink& shell) : gameMc_(gameMc.shared()), heldLook_(gameMc), shell_(shell) {}

    Clip& gameMc() const { return *gameMc_; }
    /// An element of the level clip: `screen["mov4"]`.
    Clip& operator[](std::string_view path) const { return gameMc()[path]; }
    EventLoop& loop() const { return gameMc_->stage().loop(); }
    Tweens& tweens() const { return gameMc_->stage().tweens(); }
    Pointer& pointer() const { return gameMc_->stage().pointer(); }

    /// The label of the state on show.
    std::string_view label() const { return gameMc_->currentLabel(); }
    bool isAt(std::string_view state) const { return label() == state; }
    /// Runs that state's handler before it returns, unless the state is on show already.
    void goTo(std::string_view state) { gameMc_->gotoAndStop(state); }

    /// The input lock. While it is on, the level swallows every press. It is the level's own, for its
    /// animations, flights and doors, and only the level takes it off.
    void enablefalse() {
        levelLock_ = true;
        applyLock();
    }
    void enabletrue() {
        levelLock_ = false;
        applyLock();
    }
    /// A hint display that moves by itself holds input as well, until it ends. Its end gives back its own
    /// hold and nothing else, so a lock that the level took meanwhile holds until the level's animation ends.
    void holdForHint(HintHold display) {
        hintHolds_.insert(display);
        applyLock();
    }
    void releaseHint(HintHold display) {
        hintHolds_.erase(display);
        applyLock();
    }
    /// Gives back what the hint displays hold: the shell does so soon after it has sold a hint.
    void releaseHints() {
        hintHolds_.clear();
        applyLock();
    }

    /// Takes the symbols over and puts them, at rest, into their holders.
    void assemble();
    /// The instance that the shell keeps under `field`, made at the first call. With a `rewindFrame`, a kept
    /// one goes there and back, so that it sets itself up for this level.
    ClipPtr takeKept(std::string_view symbol, std::string_view field, int rewindFrame);

    const Symbols& symbols() const { return symbols_; }
    Clip& hud() const { return *symbols_.mcGamePlayUI; }
    Clip& toolbar() const { return *symbols_.puzzle_design; }

    /// The HUD and the strip in place of the toolbar, and the other way round.
    void showRoomControls() { setControls(true); }
    void showPuzzleControls() { setControls(false); }
    /// The special hint is dimmed while a close-up or an inner view is open.
    void dimSpecialHint(bool dimmed);
    /// Whether an inner view's close button and the toolbar's back button are honoured. The guided tutorial
    /// holds them, and they are dimmed meanwhile.
    bool closecheck() const { return closecheck_; }
    void setClosecheck(bool honoured);
    void dimHeldButtons();
    /// Takes the HUD's fixed price tags away, for a level in which no help costs anything.
    void hidePrices();
    /// Writes the balance into the HUD and the toolbar.
    void updateCoins();

private:
    void setControls(bool inRoom);

    void applyLock() {
        const bool held = levelLock_ || !hintHolds_.empty();
        gameMc_->setChildrenInput(!held);
        heldLook_.follow(held);
    }

    ClipPtr gameMc_;
    HeldLook heldLook_;
    bool levelLock_ = false;
    std::set<HintHold> hintHolds_;
    HostLink& shell_;
    Symbols symbols_;
    bool closecheck_ = true;
};

/// Where its layout places `clip`, wherever it has been moved since.
inline Point homeOf(const Clip& clip) {
    return {clip.layout()->pose.x, clip.layout()->pose.y};
}

}  // namespace brindlemark
