// The base of a class that holds some of a level's rules: a room, a close-up, a puzzle. It reaches the
// engine's components under the names that they have in the container. What it registers ends with the
// stretch of play, so its constructor should only keep references.
#pragma once

#include "engine/NRgamecontainer1.h"

namespace brindlemark {

class LevelPart : public Owner {
protected:
    explicit LevelPart(NRgamecontainer1& container) : Owner(container), engine_(container) {}

    /// Runs `action` later, unless play has ended by then.
    void after(Time delay, Action action) { screen.loop().after(*this, delay, std::move(action)); }
    /// How a state handler begins: its clip stops, and input comes back.
    void settle(Clip& stateClip) {
        stateClip.stop();
        screen.enabletrue();
    }
    /// Opens a close-up in the shared frame. Its button `but` closes it and refreshes the room.
    void showCloseUp(std::string_view label) {
        hints.GlowVisFalseFun();
        sounds.playsound("panel");
        panell.open(label);
        panell.putFrameAround(panell.clip());
        panell["but"].onPress(stock, &StockHandlers::closeCloseUp);
    }
    /// A frame script that plays one of the level's sounds.
    FrameScript cue(Frame frame, std::string sound) {
        return {std::move(frame), [this, sound] { sounds.playsoundk(sound); }};
    }

private:
    NRgamecontainer1& engine_;

protected:
    HostLink& shell = engine_.shell;
    PlayFlags& flags = engine_.flags;
    PlayScreen& screen = engine_.screen;
    LevelSounds& sounds = engine_.sounds;
    CloseUpPanel& panell = engine_.panell;
    ProgressMeter& progress = engine_.progress;
    InventoryStrip& strip = engine_.strip;
    ItemDrag& drag = engine_.drag;
    ItemUses& uses = engine_.uses;
    PickUps& pickUps = engine_.pickUps;
    TapTrigger& taps = engine_.taps;
    CodeLock& lock = engine_.lock;
    MessagePopup& messages = engine_.messages;
    StoryPopup& story = engine_.story;
    Objectives& tasks = engine_.tasks;
    Tutorial& tutorial = engine_.tutorial;
    HintGate& gate = engine_.gate;
    HintDisplays& hints = engine_.hints;
    HintCard& card = engine_.card;
    PuzzleTools& toolbar = engine_.toolbar;
    StockHandlers& stock = engine_.stock;
    LevelFinish& finish = engine_.finish;
    LevelRules& rules = engine_;
};

}  // namespace brindlemark
