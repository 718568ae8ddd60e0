// The level in the holder `MC1`: its hand-over, and leaving it.
#pragma once

#include "engine/contract/LevelHost.h"
#include "platform/time/Owner.h"

namespace brindlemark {

class LevelRecords;
class ShellTimeline;
class Sounds;
class Symbols;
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
    };
    explicit HostedLevel(const Neighbours& neighbours) : use_(neighbours) {}

    /// The package `RandomUI` has loaded: its symbols get their scripts.
    void sndgraphicsLoaded();
    /// Null while no level is hosted.
    LevelContainer* gamecontainer() const { return gamecontainer_; }

    /// Stores and unloads the level, if there is one, and goes where `exit` says. It ends a pause's
    /// standstill.
    void MainMenu(LevelHost::Exit exit);
    /// Clears `LevelVar` and `MenuVar`.
    void forgetExit();
    /// Hands the hidden level over again, in the language just chosen.
    void returnFromLanguageScreen();

private:
    Neighbours use_;
    LevelContainer* gamecontainer_ = nullptr;
};

}  // namespace brindlemark
