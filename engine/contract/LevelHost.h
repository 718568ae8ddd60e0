// What a level, and the play-screen symbols that it shows, may ask of the shell.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Audio.h"
#include "platform/record/Value.h"

namespace brindlemark {

class Clip;
class LevelContainer;

/// Hears true once help is granted, paid or free, and false when the player closes the panel instead.
using HelpCallback = std::function<void(bool granted)>;

/// The saved lists of help that was paid for once and is free from then on.
enum class BoughtHelp { Hint, SpecialHint, PuzzleSkip, PuzzleVideo };

/// The ways to reach the maker from the result panel.
enum class ContactLink { Mail, SocialNetwork, PhotoSite, Microblog, Messenger };

class LevelHost {
public:
    virtual ~LevelHost() = default;

    // The player and the level

    /// The number of the current level.
    virtual int walkNO() const = 0;
    virtual bool bgsoundon() const = 0;
    virtual bool effctsound() const = 0;
    /// The coins. Never below zero.
    virtual int TotalHintCount() const = 0;
    /// A beginner on the first level, who pays nothing for help.
    virtual bool helpIsFree() const = 0;
    /// The container of the level on show, if there is one.
    virtual LevelContainer* gamecontainer() = 0;

    // Symbols and sounds

    /// A new instance of one of the application's symbols.
    virtual std::shared_ptr<Clip> getClass(std::string_view symbol) = 0;
    /// One of the application's sounds, or null.
    virtual SoundPtr interfaceSound(std::string_view name) = 0;
    /// A sound of the level's package, or else of the application, or else null.
    virtual SoundPtr getClass1(std::string_view name) = 0;
    /// The place where the instance for that container field is kept from level to level; empty at first.
    virtual std::shared_ptr<Clip>& keptSymbol(std::string_view field) = 0;

    // The level's course

    /// The level's record, shared with the shell.
    virtual Map levelRecord() = 0;
    /// Makes `record` the current level's and writes it to its file.
    virtual void storeData1(Map record) = 0;
    /// The level has saved progress into `record`, its own record. The shell stores it as `storeData1` does,
    /// once the event is over, so that a game that is ended without warning keeps it. A `storeData1` later
    /// in the same event outranks it.
    virtual void keepProgress(Map record) { storeData1(std::move(record)); }
    /// Moves the container's own Play and Continue buttons out of view.
    virtual void levelplaycontxy() = 0;
    /// Wires the Play and Continue buttons of the level's title page.
    virtual void eneryadded(Clip& titlePage) = 0;
    /// A task is done; the container's `funActionTaskCompleted` follows a second later.
    virtual void TaskcompletedFun() = 0;
    /// The level is complete.
    virtual void shared_object(int level, int score) = 0;
    /// The coins in the chest at the level's end.
    virtual int chestAmount() const = 0;

    // Paid help

    /// Whether that list holds the current level's number followed by `key`.
    virtual bool isBought(BoughtHelp kind, int key) const = 0;
    virtual void deductHintPuzzleCoins(HelpCallback callback, int level, int key, int kind) = 0;
    virtual void deductnewHintPuzzleCoins(HelpCallback callback, int level, int kind) = 0;
    virtual void deductSkipPuzzleCoins(HelpCallback callback, int level, int puzzle) = 0;
    /// The free repeat of a skip that was bought before.
    virtual void reduceSkip(HelpCallback callback, int level, int puzzle) = 0;
    virtual void deductSkiplevelkeys(HelpCallback callback) = 0;
    virtual void walkthroughFun(int level) = 0;
    /// The solution video of that puzzle of the current level.
    virtual void PuzzleVideoFun(int puzzle) = 0;
    /// Opens the earn panel, and silences the level half a second later.
    virtual void EarnPanelFun() = 0;
    /// Opens the earn panel.
    virtual void coinPanel() = 0;
    /// Asks for an advert, which pays coins.
    virtual void adsFun() = 0;

    // The buttons of the play screen

    enum class Exit { AsLastSet, ToTitle, ToLevelSelection, ToRestart };
    /// Leaves the level.
    virtual void MainMenu(Exit exit) = 0;
    virtual void pauseGame() = 0;
    /// Hides the level behind the language screen.
    virtual void langfun() = 0;
    /// Plays one of the application's sounds, while effects are on.
    virtual void Playsound(std::string_view name) = 0;
    /// Flip and save the music switch, and the effects switch.
    virtual void bgsoundvarcheck() = 0;
    virtual void effectsoundvarcheck() = 0;
    virtual void shareGameFun() = 0;
    /// Opens the game's store page.
    virtual void rateusFun() = 0;
    /// Opens the contact popup.
    virtual void ContactFun2() = 0;
    virtual void openContactLink(ContactLink link) = 0;
    /// Opens the maker's web page.
    virtual void openMakerPage() = 0;

    // Later additions stay at the end, where a level built before them does not look.

    /// The level's own star number for its time, written as it ends. The shell grades the time again.
    virtual void setStarCount(int stars) = 0;
    /// Comes at the level's end, just before `shared_object`. The shell has nothing to clear there.
    virtual void ClearShar() = 0;
    /// Comes once a paid hint of that level is granted. The shell has nothing to do there.
    virtual void cloudFun(int level) = 0;
    /// Hides the shell's promotion overlays, which would lie over the level's title page.
    virtual void outerfalse() = 0;
    /// Coins below zero, which only a record of an earlier version brings, become none. The main record gets
    /// that with the next change of the wallet.
    virtual void clearCoinDebt() = 0;
    /// Whether the exit panel or a pause popup lies over the level. An end that falls meanwhile waits, and
    /// the level hears `uncovered` when the cover goes.
    virtual bool coversLevel() const = 0;
};

}  // namespace brindlemark
