// Draws a hint, and takes every hint away again. The glows in the scene are its own; the card and the hint on
// an item have components of theirs.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Components.h"
#include "engine/LevelTables.h"
#include "engine/hints/HintRequest.h"
#include "platform/display/Clip.h"

namespace brindlemark {

class HintDisplays {
public:
    struct Neighbours {
        PlayScreen& screen;
        HostLink& shell;
        PlayFlags& flags;
        LevelSounds& sounds;
        CloseUpPanel& panell;
        InventoryStrip& strip;
        MessagePopup& messages;
        HintCard& card;
        ItemHint& itemHint;
        LevelRules& rules;
        const LevelTables& tables;
    };
    explicit HintDisplays(Neighbours neighbours) : use_(neighbours) {}

    void setUp();
    /// Draws a hint that has passed the gate. It stays until the displays are cleared.
    void showHint(const HintRequest& request);
    /// Whether the room's special hint would mark anything now: a hotspot that is used up gets no glow.
    bool marksSomething(const LevelTables::SceneWideHint& hint) const;
    /// Whether `showHint` would draw anything for the request now: an existing frame of its path or card,
    /// an item that the strip holds, a room with something left to mark.
    bool showsSomething(const HintRequest& request) const;

    // The hints that are never paid for
    /// The pointing hand, on that frame of its path.
    void DummyHandVis(int DummyNo);
    /// The glow on the way out of a close-up.
    void DownVisible();
    /// The glow, inside any clip.
    void NDummyHandVis(Clip& holder);

    bool pointsTheWayOut() const;
    void hidePointingHand();
    /// Clears every hint display, and the message.
    void GlowVisFalseFun();

private:
    void showSceneHint(const HintRequest& request);
    void showCard(const HintRequest& request);
    void BGHintGlow(int HID);
    void markHotspots(Clip& path, const LevelTables::SceneWideHint& hint);
    /// The scene-wide hint of the room on show, when that is what `HID` names.
    const LevelTables::SceneWideHint* sceneWideOnShow(int HID) const;
    Clip& showPath(std::string_view name, int frame);

    Neighbours use_;
    /// One for each marker of the level's longest special hint.
    std::vector<ClipPtr> sceneWideGlows_;
};

/// Puts `glow` into `holder`, moving. Taking it out of the tree again lets the stage come to rest.
void startGlow(const ClipPtr& glow, Clip& holder);

}  // namespace brindlemark
