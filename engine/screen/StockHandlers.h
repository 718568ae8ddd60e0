// Ready-made handlers for buttons of a level's own: `button.onPress(stock, &StockHandlers::WalkthroughFun)`.
#pragma once

#include <string_view>

#include "engine/Components.h"
#include "platform/time/Owner.h"

namespace brindlemark {

class StockHandlers : public Owner {
public:
    struct Neighbours {
        PlayScreen& screen;
        HostLink& shell;
        PlayFlags& flags;
        LevelSounds& sounds;
        CloseUpPanel& panell;
        HintDisplays& hints;
        HintCard& card;
        ItemHint& itemHint;
        LevelRules& rules;
    };
    StockHandlers(Owner& parent, Neighbours neighbours) : Owner(parent), use_(neighbours) {}

    void setUp();

    /// Asks for the level's walkthrough video.
    void WalkthroughFun();
    /// Asks for an advert, which pays coins.
    void adsfun();
    /// Shows the fifth hint card, free.
    void taskfun();
    /// Leaves a solved puzzle screen for the first room.
    void puzzle_congssFun2();
    /// Closes a close-up, and refreshes the room.
    void closeCloseUp();
    /// Close a panel that lies over the puzzle screen "zoom51", or "zoom52".
    void closebtn511() { closePanelOver("zoom51"); }
    void closebtn512() { closePanelOver("zoom52"); }
    /// Takes the pointing hand back to its first place.
    void onclickFreeclose();

    // The ends of a pause of the level's own making
    void zoomHintVisibleclose();
    void soundreset();
    /// Also takes the pause symbol away and restarts the music.
    void repausefun();

    // Sound buttons. The switches themselves are the shell's, and stay as they are.
    /// Flips the level's note of the music switch, and restarts the music when that comes on.
    void soundActions();
    /// Flips the note only.
    void CsoundActions() { musicOff_ = !musicOff_; }
    /// Sounds the effects button.
    void soundActions1();

private:
    void closePanelOver(std::string_view puzzleScreen);

    Neighbours use_;
    bool musicOff_ = false;
};

}  // namespace brindlemark
