/*
 * Maps the channels handed to callers onto SDL_mixer's single music stream and its fixed set of
 * voices. Looping sounds replace the stream; effects take a free voice and play from a cache of
 * decoded chunks, which play and loadAhead both fill through decoded. Cache and waiting line hold
 * sounds weakly, so neither keeps one alive.
 */
#include "platform/desktop/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace brindlemark {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// 46 ms. With half of it, waking to mix the music takes more than a hundredth of a core.
constexpr int kBufferFrames = 2048;
constexpr int kEndlessly = -1;
constexpr int kAnyVoice = -1;
constexpr std::size_t kLargestEffectBytes = 100 << 10;

// Reads the sound's bytes in place, so the sound must live as long as the reader does.
SDL_RWops* reader(const Sound& sound) {
    return SDL_RWFromConstMem(sound.ogg.data(), static_cast<int>(sound.ogg.size()));
}

int mixerVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64, and anything above 1 stays at 128.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

}  // namespace

/// Plays for as long as it exists.
struct MixerAudio::Stream {
    Stream(SoundPtr source, Channel name, float volume)
        : sound(std::move(source)), channel(name), music(Mix_LoadMUSType_RW(reader(*sound), MUS_OGG, true)) {
        Mix_VolumeMusic(mixerVolume(volume));
        if (music) Mix_PlayMusic(music, kEndlessly);
    }
    ~Stream() { Mix_FreeMusic(music); }

    // Held because the music is decoded from these bytes while it plays.
    SoundPtr sound;
    Channel channel;
    Mix_Music* music;
};

// Freeing a chunk cuts off any voice that plays it, which is why trim asks isPlaying first.
void MixerAudio::FreeChunk::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

MixerAudio::MixerAudio() {
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames, nullptr, 0) == 0;
    if (open_) Mix_AllocateChannels(kVoices);
}

MixerAudio::~MixerAudio() {
    // Music and chunks must be freed before the mixer closes.
    loop_.reset();
    effects_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
}

Channel MixerAudio::play(SoundPtr sound, Repeat repeat, float volume) {
    if (!sound) return {};
    const Channel channel{++lastChannel_};
    if (!open_) return channel;

    if (repeat == Repeat::Forever) {
        // Assignment alone would build the new stream while the old one still existed.
        loop_.reset();
        loop_ = std::make_unique<Stream>(std::move(sound), channel, volume);
    } else if (const int voice = Mix_GroupAvailable(kAnyVoice); voice >= 0) {
        voices_.at(voice) = channel;
        Mix_Volume(voice, mixerVolume(volume));
        Mix_PlayChannel(voice, decoded(sound), 0);
    }
    return channel;
}

void MixerAudio::setVolume(Channel channel, float volume) {
    // Voices not yet used hold an empty channel too, and the search would match the first of them.
    if (channel == Channel{}) return;
    if (loop_ && loop_->channel == channel) Mix_VolumeMusic(mixerVolume(volume));
    if (const auto voice = std::ranges::find(voices_, channel); voice != voices_.end()) {
        Mix_Volume(static_cast<int>(voice - voices_.begin()), mixerVolume(volume));
    }
}

void MixerAudio::stop(Channel channel) {
    if (channel == Channel{}) return;
    if (loop_ && loop_->channel == channel) loop_.reset();
    if (const auto voice = std::ranges::find(voices_, channel); voice != voices_.end()) {
        Mix_HaltChannel(static_cast<int>(voice - voices_.begin()));
    }
}

void MixerAudio::stopAll() {
    loop_.reset();
    if (open_) Mix_HaltChannel(kAnyVoice);
}

void MixerAudio::trim() {
    std::erase_if(effects_, [this](const auto& effect) {
        // A chunk still playing stays for a later trim.
        return effect.first.expired() && !isPlaying(effect.second.get());
    });
}

void MixerAudio::expect(const SoundPtr& sound) {
    if (open_ && sound->ogg.size() <= kLargestEffectBytes && !effects_.contains(sound))
        expected_.insert(sound);
}

void MixerAudio::loadAhead() {
    if (expected_.empty()) return;
    // The entry leaves the line even if its sound has gone, so each call shortens the line by one.
    if (const SoundPtr sound = expected_.extract(expected_.begin()).value().lock()) decoded(sound);
}

Mix_Chunk* MixerAudio::decoded(const SoundPtr& sound) {
    const auto [effect, isNew] = effects_.try_emplace(sound);
    // A failed decoding leaves a null entry, so it is not tried again.
    if (isNew) effect->second.reset(Mix_LoadWAV_RW(reader(*sound), true));
    return effect->second.get();
}

bool MixerAudio::isPlaying(const Mix_Chunk* chunk) const {
    for (int voice = 0; voice < kVoices; ++voice) {
        // The mixer remembers a voice's last chunk after it ends, so the chunk alone proves
        // nothing.
        if (Mix_Playing(voice) && Mix_GetChunk(voice) == chunk) return true;
    }
    return false;
}

}  // namespace brindlemark
