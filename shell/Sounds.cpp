/*
 * Plays effects and music, keeping the channel of the last effect and of the music so that each
 * can be stopped alone. The effects switch is checked at each play, the music switch only in
 * gamesound1. Flipping a switch touches no sound, so the caller must follow up.
 */
#include "shell/Sounds.h"

#include "platform/Platform.h"
#include "shell/Symbols.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

void Sounds::Playsound(std::string_view name) {
    if (!use_.saved.effctsound) return;
    if (const SoundPtr sound = use_.symbols.space().findSound(name))
        lastEffect_ = use_.platform.audio.play(sound);
}

void Sounds::soundStop() {
    use_.platform.audio.stop(lastEffect_);
}

void Sounds::gamesound1() {
    // Stopping comes before the check, so that music just switched off falls silent and music
    // still on does not play twice over.
    stopAll();
    if (use_.saved.bgsoundon) playMusic("bgSnd");
}

void Sounds::playMusic(std::string_view name) {
    if (const SoundPtr sound = use_.symbols.space().findSound(name)) {
        music_ = use_.platform.audio.play(sound, Repeat::Forever);
    }
}

void Sounds::stopMusic() {
    use_.platform.audio.stop(music_);
}

void Sounds::stopAll() {
    use_.platform.audio.stopAll();
}

void Sounds::bgsoundvarcheck() {
    use_.saved.save(use_.saved.bgsoundon, !use_.saved.bgsoundon);
}

void Sounds::effectsoundvarcheck() {
    use_.saved.save(use_.saved.effctsound, !use_.saved.effctsound);
}

void Sounds::putSwitches() {
    use_.saved.bgsoundon.put();
    use_.saved.effctsound.put();
}

}  // namespace brindlemark
