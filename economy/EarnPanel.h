// The panel in which the player watches adverts for coins or for keys.
#pragma once

#include "economy/Currency.h"
#include "platform/display/Clip.h"

namespace brindlemark {

class HelpStateMachine;
class HostedLevel;
class LevelCompletion;
class RewardedAdverts;
class ShellTimeline;
class Sounds;
class Symbols;
class Wallet;
struct Platform;

class EarnPanel : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        Symbols& symbols;
        ShellTimeline& timeline;
        Sounds& sounds;
        HostedLevel& hostedLevel;
        LevelCompletion& levelCompletion;
        Wallet& wallet;
        HelpStateMachine& helpStates;
        RewardedAdverts& rewardedAdverts;
    };
    explicit EarnPanel(const Neighbours& neighbours) : use_(neighbours) {}

    /// Builds the panel, hidden. Until then it counts as closed, and cannot be opened.
    void calEarnPage();

    /// Open it on its coins page, and on its keys page, and forget any help that waited for coins.
    void coinPanel();
    void keyPanel();
    /// `coinPanel` for a level's own buttons: half a second later it silences whatever level is hosted, even
    /// if the panel has been closed by then.
    void EarnPanelFun();
    /// Opens it on its coins page for help that waits for coins.
    void openOnCoins();
    /// Opens it on the page that it showed last.
    void earnCoins();
    /// Turn it to its coins page, and to its keys page.
    void earnfun1() { turnTo(Currency::Coins); }
    void earnfun2() { turnTo(Currency::Keys); }

    /// A level is silent while the panel shows, and gets its music back when it hides.
    void showCoinsPanel(bool shown);
    /// Hides it, and leaves the sounds and any waiting help alone.
    void hide();

    bool isOpen() const { return mcEarnCoins_ && mcEarnCoins_->visible(); }
    /// What the page on show earns.
    Currency page() const { return static_cast<Currency>(panel().currentFrame()); }
    void showBalances();

private:
    Clip& panel() const { return (*mcEarnCoins_)["mcEarnCoins"]; }
    void turnTo(Currency currency);
    void earnCoinsActivity(const PointerEvent& event);
    void close();
    Clip& watchFace() const;
    void pressWatchButton();

    Neighbours use_;
    /// The holder, whose child of the same name is the panel.
    ClipPtr mcEarnCoins_;
};

}  // namespace brindlemark
