// The one way to pause and the one way to resume, for the background, the pause button and adverts.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class HostedLevel;
class LevelCompletion;
class LevelContainer;
class LevelRecords;
class ShellTimeline;
class Sounds;
struct Platform;
struct SavedState;

class Lifecycle : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        SavedState& saved;
        ShellTimeline& timeline;
        Sounds& sounds;
        LevelRecords& levelRecords;
        HostedLevel& hostedLevel;
        LevelCompletion& levelCompletion;
    };
    explicit Lifecycle(const Neighbours& neighbours) : use_(neighbours) {}

    /// Starts listening to the device and to the two popups.
    void setUp();

    /// Pauses behind the tap-to-continue popup. Early in the start-up it quits instead.
    void deActivate();
    /// Pauses behind the pause popup.
    void pauseGame();
    /// Takes either popup away and resumes. It does no harm when nothing is paused.
    void continueFun();
    /// The application went to the background, and the tap-to-continue popup waits for the player.
    bool waitsForTheTap() const;
    /// Either popup is up.
    bool isPaused() const;

private:
    /// The game stays paused until the player taps.
    void Activate();
    void pauseAndSave();
    void pauseLevel(LevelContainer& level);
    /// Gives the level its music back.
    void soundreset(LevelContainer& level);
    /// Gives the level its input and its clock back.
    static void UrateusFun(LevelContainer& level);

    Neighbours use_;
};

}  // namespace brindlemark
