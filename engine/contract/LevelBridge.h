// The handlers of the application's `CommonCode` that a level may wire to buttons of its own.
#pragma once

namespace brindlemark {

class LevelBridge {
public:
    virtual ~LevelBridge() = default;

    /// Opens the earn panel.
    virtual void coinpanelFun() = 0;
    /// Leaves the level.
    virtual void GotoTitle() = 0;
    virtual void funWalkThrough() = 0;
    /// Despite its name, opens the game's store page.
    virtual void levelskipfun() = 0;
    /// These four open the maker's web page, whatever their names promise.
    virtual void funMoregame() = 0;
    virtual void funFeedBack() = 0;
    virtual void funMorlogame() = 0;
    virtual void funMoreBtnAction() = 0;
};

}  // namespace brindlemark
