/*
 * Interface sounds are played without keeping their channel, while the level's sound and the music
 * keep one each, so that a new one replaces the old.
 */
#include "engine/screen/LevelSounds.h"

#include "engine/state/HostLink.h"

namespace brindlemark {

void LevelSounds::playsound(std::string_view name) {
    if (!shell_->effctsound()) return;
    if (const SoundPtr sound = shell_->interfaceSound(name)) audio_.play(sound);
}

void LevelSounds::playsoundk(std::string_view name) {
    if (name.empty() || !shell_->effctsound()) return;
    // Comes before the lookup, so a name without a sound still silences the last one.
    stopSound();
    if (const SoundPtr sound = shell_->getClass1(std::string(name) + "_1"))
        mySoundChanelk_ = audio_.play(sound);
}

void LevelSounds::gamesound() {
    audio_.stop(mySoundChanel_);
    if (!shell_->bgsoundon()) return;
    if (const SoundPtr music = shell_->getClass1("MsoundBg1"))
        mySoundChanel_ = audio_.play(music, Repeat::Forever);
}

}  // namespace brindlemark
