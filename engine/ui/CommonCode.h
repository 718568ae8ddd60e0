// The bridge from the play screen's buttons to the shell and to the level on show. It holds no state of the
// game. The application has one, which outlives every level.
#pragma once

#include "engine/contract/LevelBridge.h"
#include "platform/time/Owner.h"

namespace brindlemark {

class Audio;
class Clip;
class LevelHost;

class CommonCode final : public LevelBridge, public Owner {
public:
    explicit CommonCode(Audio& audio) : audio_(audio) {}

    /// Names the shell, or a standalone level's stand-in for it. Due before a level builds its first symbol.
    void setRootAccess(LevelHost& shell) { rootAccess_ = &shell; }
    /// An error until `setRootAccess`.
    LevelHost& rootAccess() const;

    // The HUD and the puzzle toolbar

    /// Opens the earn panel.
    void gotostorefun();
    void gotowalkthrough();
    void pauseGame();
    void funpuzzlevideo();

    // The level's menu

    /// Despite its name, leaves for the title screen.
    void GotoLevels();
    /// Despite its name, leaves for level selection.
    void GotoHome();
    void ResetGameFun();
    /// Asks to skip the level, and completes it if the shell grants that.
    void Mlevelskipfun();
    /// Flip the music switch, and the effects switch.
    void bgmutefun();
    void effectmutefun();
    void gotoshareGame();
    void funRateUs();
    void Contact();
    void langbtnfun();
    void outMenuClose();
    /// Puts the menu's two switch buttons on the frames for the saved switches.
    void showSwitches(Clip& menu) const;

    // The chest's sounds: it arrives, opens, and spills its coins

    void swoothF();
    void sopenF();
    void cashfallF();

    // For a level's own buttons

    void coinpanelFun() override;
    void GotoTitle() override;
    void funWalkThrough() override;
    void levelskipfun() override;
    void funMoregame() override;
    void funFeedBack() override;
    void funMorlogame() override;
    void funMoreBtnAction() override;

private:
    void level_skipfun(bool granted);
    void btnSoundFun();
    /// The menu of the level on show, if it has built one.
    Clip* settingMc() const;

    Audio& audio_;
    LevelHost* rootAccess_ = nullptr;
};

}  // namespace brindlemark
