// The level in the holder `MC1`: its hand-over, the language change inside it, and leaving it.
#pragma once

#include <memory>

#include "engine/contract/LevelHost.h"
#include "engine/ui/CommonCode.h"
#include "platform/package/Package.h"
#include "platform/time/Owner.h"

namespace brindlemark {

class AnalyticsEvents;
class CloudSave;
class Congratulation;
class LevelRecords;
class LevelSelection;
class Lifecycle;
class ShellHost;
class ShellTimeline;
class Sounds;
class Symbols;
class Wallet;
struct Platform;
struct SavedState;

class HostedLevel : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        SavedState& saved;
        Symbols& symbols;
        ShellTimeline& timeline;
        Sounds& sounds;
        LevelRecords& levelRecords;
        Lifecycle& lifecycle;
        LevelSelection& levelSelection;
        ShellHost& shellHost;
        Congratulation& congratulation;
        Wallet& wallet;
        CloudSave& cloudSave;
        AnalyticsEvents& analytics;
    };
    explicit HostedLevel(const Neighbours& neighbours);

    /// The package `RandomUI` has loaded: its symbols get their scripts.
    void sndgraphicsLoaded();
    /// Null while no level is hosted.
    LevelContainer* gamecontainer() const { return gamecontainer_; }
    /// The hosted level's symbol space, or else the application's.
    const SymbolSpace& AD() const;

    /// The hand-over: hosts the package as the current level, and starts it at its instructions or in its
    /// saved room. False, with nothing changed, for a package that holds no level.
    bool FileAfterloaded(const PackagePtr& package);
    /// Stores and unloads the level, if there is one, and goes where `exit` says: each way out but
    /// `AsLastSet` sets the two flags below first. It ends a pause's standstill.
    void MainMenu(LevelHost::Exit exit);
    /// Where leaving lands: the level selection while `LevelVar` is set or `MenuVar` is not, else the title.
    /// The title clears both at each visit.
    bool LevelVar = false;
    bool MenuVar = false;
    /// Takes the current level's record from its range, as the loading page opens.
    void CreateStoreFun();
    /// Empties the hosted level's record and state, and shows its instructions.
    void startOver();

    /// The hosted level's record, and its replacement. A replacement outranks a record kept before it.
    Map record() const { return record_; }
    void storeData1(const Map& record);
    /// Stores the hosted level's record once the event that saved progress into it is over, and with it the
    /// main record, whose copy of the level's range would otherwise lag until the next pause.
    void keepProgress(const Map& record);

    /// Wires Play and Continue on the level's title page.
    void eneryadded(Clip& titlePage);
    /// Moves the container's own Play and Continue buttons out of view.
    void levelplaycontxy();

    /// Hides the level behind the language screen.
    void langfun();
    /// Hands the hidden level over again, in the language just chosen.
    void returnFromLanguageScreen();

private:
    /// Passes over the level's title page, to its instructions or its saved room.
    void displayToStartGame();
    void getAccess();
    void unload();
    void store(const Map& record);
    /// Empties the record of the level just left, and loads it again.
    void FromccodeNplayagnfn();

    Neighbours use_;
    CommonCode commonObj_;
    std::shared_ptr<SymbolSpace> levelSymbols_;
    std::shared_ptr<Clip> MainRefMc_;
    LevelContainer* gamecontainer_ = nullptr;
    Map record_;
    Owner pendingKeep_{*this};
};

}  // namespace brindlemark
