// Audio on SDL2_mixer. A loop is streamed; an effect is decoded when first played, and kept while its sound
// lives. Without a sound device everything is silently accepted.
#pragma once

#include <array>
#include <map>

#include "platform/Audio.h"

struct Mix_Chunk;

namespace brindlemark {

class MixerAudio : public Audio {
public:
    MixerAudio();
    ~MixerAudio() override;

    Channel play(SoundPtr sound, Repeat repeat = Repeat::Once, float volume = 1) override;
    void setVolume(Channel channel, float volume) override;
    void stop(Channel channel) override;
    void stopAll() override;

    /// Frees the decoded effects whose sounds have gone, once they have finished playing.
    void trim();

private:
    struct Stream;
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    static constexpr int kVoices = 24;

    Mix_Chunk* decoded(const SoundPtr& sound);
    bool isPlaying(const Mix_Chunk* chunk) const;

    bool open_ = false;
    std::uint64_t lastChannel_ = 0;
    std::array<Channel, kVoices> voices_{};  ///< what each of the mixer's channels was last given
    std::unique_ptr<Stream> loop_;
    std::map<std::weak_ptr<const Sound>, std::unique_ptr<Mix_Chunk, FreeChunk>, std::owner_less<>> effects_;
};

}  // namespace brindlemark
