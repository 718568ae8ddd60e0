// A level's music, its own sounds and the interface's, played as the shell's two switches allow.
#pragma once

#include <string_view>

#include "engine/Components.h"
#include "platform/Audio.h"

namespace brindlemark {

/// The interface sounds that are played in many places.
inline constexpr std::string_view kTapSound = "Marrowsnd";
inline constexpr std::string_view kCloseSound = "Mclosebtn";

class LevelSounds {
public:
    LevelSounds(Audio& audio, HostLink& shell) : audio_(audio), shell_(shell) {}

    /// An interface sound. Several may overlap; a name without a sound plays nothing.
    void playsound(std::string_view name);
    /// The level's sound `name`_1, in place of the one that is playing. An empty name does nothing.
    void playsoundk(std::string_view name);
    /// Stops the level's sound.
    void stopSound() { audio_.stop(mySoundChanelk_); }
    void glowsound() { playsound("Mglowsnd1"); }
    void glowsound1() { playsound("Mglowsnd2"); }

    /// Starts the music from its beginning, or stops it while music is off.
    void gamesound();
    void setMusicVolume(float volume) { audio_.setVolume(mySoundChanel_, volume); }
    void stopAll() { audio_.stopAll(); }

private:
    Audio& audio_;
    HostLink& shell_;
    Channel mySoundChanel_{};   ///< the music
    Channel mySoundChanelk_{};  ///< the level's sound
};

}  // namespace brindlemark
