/*
 * Turns a hint request into something on the screen. `showHint()` branches on the kind: scene
 * kinds go to the room and light a path there, the hand has a path of its own, and cards and item
 * hints go to their components. The glow `hintGlow` is shared by the paths and by ItemHint, so it
 * marks one place at a time. Scene-wide hints use a pool of glows that `setUp()` must fill first,
 * and `GlowVisFalseFun()` clears everything.
 */
#include "engine/hints/HintDisplays.h"

#include <algorithm>
#include <limits>

#include "engine/LevelRules.h"
#include "engine/hints/HintCard.h"
#include "engine/hints/ItemHint.h"
#include "engine/inventory/InventoryStrip.h"
#include "engine/popups/MessagePopup.h"
#include "engine/screen/CloseUpPanel.h"
#include "engine/screen/LevelSounds.h"
#include "engine/screen/PlayScreen.h"
#include "engine/state/HostLink.h"
#include "engine/state/PlayFlags.h"

namespace brindlemark {
namespace {

constexpr std::string_view kScenePath = "BGHintpath_mc";
constexpr std::string_view kHandPath = "FreeZoomHintpath_mc";
constexpr std::string_view kWayOutPath = "DownHintpath_mc";
constexpr std::string_view kMarker = "mcHintVis";
constexpr int kLastHotspotHint = 20;
/// From this frame of the level clip on, a scene hint gives back the slot of the item whose view is open.
constexpr int kFirstFrameThatShowsTheViewedItem = 26;

enum GlowFrame { kMoving = 1, kStill };

/// Whether a hint path has anything of its own on that frame. Its timeline runs on past its last hint.
bool placesSomethingOn(const Layout& path, int frame) {
    return frame >= 1 && frame <= path.frames &&
           std::ranges::any_of(path.children, [frame](const Layout& child) {
               // A child whose end is the largest int has no last frame of its own, so its
               // presence says nothing about this frame.
               return child.existsAt(frame) && child.to != std::numeric_limits<int>::max();
           });
}

}  // namespace

void startGlow(const ClipPtr& glow, Clip& holder) {
    holder.addChild(glow);
    glow->gotoAndStop(kStill);  // so that the movement starts from its beginning
    glow->gotoAndStop(kMoving);
}

// The pool is as large as the longest hotspot list, so `markHotspots()` can index it by hotspot:
// lists of 2, 5 and 3 give five glows. With no lists it stays empty.
void HintDisplays::setUp() {
    std::size_t markers = 0;
    for (const LevelTables::SceneWideHint& hint : use_.tables.sceneWideHints)
        markers = std::max(markers, hint.hotspots.size());
    sceneWideGlows_.clear();
    for (std::size_t index = 0; index < markers; ++index)
        sceneWideGlows_.push_back(use_.shell->getClass("MHintani_mc1"));
}

void HintDisplays::showHint(const HintRequest& request) {
    use_.sounds.playsound(kTapSound);
    switch (request.ComeId) {
        case HintKind::SceneAsItIs:
        case HintKind::Scene:
        case HintKind::SceneWide:
            return showSceneHint(request);
        case HintKind::PointingHand:
            return DummyHandVis(request.DummyNo);
        case HintKind::Card:
        case HintKind::SecondCard:
            return showCard(request);
        case HintKind::Item:
            return use_.itemHint.show(request.invDisNo, request.dragId);
    }
}

// A bought card loses the toolbar's price tag; the other kinds keep it until the screen is entered again.
void HintDisplays::showCard(const HintRequest& request) {
    use_.card.showHint(request.hintId);
    const Clip& toolbar = use_.screen.toolbar();
    if (toolbar.visible() && use_.shell->isBought(BoughtHelp::Hint, request.zoomID))
        toolbar["hint_btn.txt"].hide();
}

void HintDisplays::showSceneHint(const HintRequest& request) {
    const bool refreshes = request.ComeId != HintKind::SceneAsItIs;
    if (refreshes && use_.screen.gameMc().currentFrame() >= kFirstFrameThatShowsTheViewedItem)
        use_.strip.showViewedItem();
    if (isRoom(use_.screen.label())) use_.panell.close();
    // The move comes before the glow because `sceneWideOnShow()` looks the hint up by the room on
    // show.
    use_.screen.goTo(request.backGoLabel);
    // The gate refreshed the room before it sold a special hint, so this refresh takes none of the marked
    // hotspots away.
    BGHintGlow(request.HID);
    if (refreshes) use_.rules.updatecheckFun();
    use_.strip.NewClickFun();
}

const LevelTables::SceneWideHint* HintDisplays::sceneWideOnShow(int HID) const {
    const LevelTables::SceneWideHint* sceneWide = use_.tables.sceneWideHint(use_.screen.label());
    return sceneWide && sceneWide->frame == HID ? sceneWide : nullptr;
}

// The frame is set before the path is shown, so the frame of an earlier hint does not appear
// first. The path is returned for the caller to find its marker in.
Clip& HintDisplays::showPath(std::string_view name, int frame) {
    use_.flags.hintnewvar = false;
    use_.sounds.glowsound();
    Clip& path = use_.screen[name];
    path.gotoAndStop(frame);
    path.show();
    return path;
}

void HintDisplays::BGHintGlow(int HID) {
    // Clearing has to come first: it hides this same path and takes the glows out, so later it
    // would undo the hint.
    GlowVisFalseFun();
    Clip& path = showPath(kScenePath, HID);
    if (const LevelTables::SceneWideHint* sceneWide = sceneWideOnShow(HID))
        return markHotspots(path, *sceneWide);
    if (Clip* marker = path.find(kMarker)) NDummyHandVis(*marker);
    if (HID > kLastHotspotHint) use_.sounds.glowsound();
}

bool HintDisplays::marksSomething(const LevelTables::SceneWideHint& hint) const {
    return std::ranges::any_of(hint.hotspots,
                               [this](const std::string& hotspot) { return use_.screen[hotspot].visible(); });
}

bool HintDisplays::showsSomething(const HintRequest& request) const {
    const auto hasFrame = [this](std::string_view clip, int frame) {
        return placesSomethingOn(*use_.screen[clip].layout(), frame);
    };
    switch (request.ComeId) {
        case HintKind::SceneWide: {
            // The room asked for must also be the one on show, since the hotspots are read from
            // the screen as it stands.
            const LevelTables::SceneWideHint* hint = use_.tables.sceneWideHint(request.backGoLabel);
            return hint && use_.screen.isAt(hint->room) && marksSomething(*hint);
        }
        case HintKind::SceneAsItIs:
        case HintKind::Scene:
            return hasFrame(kScenePath, request.HID);
        case HintKind::PointingHand:
            return hasFrame(kHandPath, request.DummyNo);
        case HintKind::Card:
        case HintKind::SecondCard:
            // A card is its panel at the least.
            return request.hintId >= 1 && request.hintId <= use_.screen["mcHintContainer"].totalFrames();
        case HintKind::Item:
            // A plain item hint has `dragId` 0 and needs only the item. A drag also needs its
            // frame, so `dragId` 3 is tested as frame 3 of the item path.
            return use_.strip.holds(request.invDisNo) &&
                   (request.dragId == 0 || hasFrame("InvenHintpath_mc", request.dragId));
    }
    return false;
}

// A hotspot that is used up gets no glow.
void HintDisplays::markHotspots(Clip& path, const LevelTables::SceneWideHint& hint) {
    for (int index = 0; index < std::ssize(hint.hotspots); ++index) {
        // Glows count from 0 and markers from 1: `hotspots[2]` takes glow 2 and marker 3. A
        // used-up hotspot is skipped without moving the others up, so each marker keeps its own
        // hotspot.
        if (use_.screen[hint.hotspots[index]].visible())
            startGlow(sceneWideGlows_.at(index), path.child(kMarker, index + 1));
    }
}

void HintDisplays::DummyHandVis(int DummyNo) {
    NDummyHandVis(showPath(kHandPath, DummyNo)[kMarker]);
}

void HintDisplays::DownVisible() {
    NDummyHandVis(showPath(kWayOutPath, 1));
}

void HintDisplays::NDummyHandVis(Clip& holder) {
    // Input on the holder stays off after the glow is gone, as nothing in this class turns it on
    // again.
    holder.setInput(false);
    startGlow(use_.screen.symbols().hintGlow, holder);
}

bool HintDisplays::pointsTheWayOut() const {
    return use_.screen[kWayOutPath].visible();
}

void HintDisplays::hidePointingHand() {
    Clip& path = use_.screen[kHandPath];
    path.hide();
    const ClipPtr& glow = use_.screen.symbols().hintGlow;
    // The glow is shared, so it is taken out only when the hand has it. Otherwise a scene or item
    // hint would lose its own.
    if (path.contains(*glow)) glow->removeFromParent();
}

void HintDisplays::GlowVisFalseFun() {
    use_.card.hideHint();
    use_.messages.hide();
    use_.itemHint.hide();
    hidePointingHand();
    use_.screen[kScenePath].hide();
    use_.screen[kWayOutPath].hide();
    // `itemHint.hide()` takes out only `hintGlow2`, so `hintGlow` is removed here, whichever clip
    // holds it.
    use_.screen.symbols().hintGlow->removeFromParent();
    for (const ClipPtr& glow : sceneWideGlows_) glow->removeFromParent();
}

}  // namespace brindlemark
