// Every sound that is played outside a level's own code, and the two switches that silence them.
#pragma once

#include <string_view>

#include "platform/Audio.h"

namespace brindlemark {

class Symbols;
struct Platform;
struct SavedState;

class Sounds {
public:
    struct Neighbours {
        Platform& platform;
        SavedState& saved;
        Symbols& symbols;
    };
    explicit Sounds(const Neighbours& neighbours) : use_(neighbours) {}

    /// Plays an effect once, while effects are on. A name that no package has plays nothing.
    void Playsound(std::string_view name);
    void ClickSound() { Playsound("arrowsnd"); }
    void btnSoundFun() { ClickSound(); }
    void panelSoundFun() { Playsound("panelpop"); }
    /// Stops the effect that was started last.
    void soundStop();

    /// Stops every sound and, while music is on, starts the title music from its beginning.
    void gamesound1();
    /// Loops a sound on the music channel, whatever the switches say.
    void playMusic(std::string_view name);
    void stopMusic();
    /// Stops every sound of the application, a level's too.
    void stopAll();

    /// Flip and save the music switch, and the effects switch. They start and stop nothing.
    void bgsoundvarcheck();
    void effectsoundvarcheck();
    /// Puts both switches into the main record.
    void putSwitches();

private:
    Neighbours use_;
    Channel music_{};
    Channel lastEffect_{};
};

}  // namespace brindlemark
