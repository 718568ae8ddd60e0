// Audio on SDL2_mixer. A loop is streamed; an effect is decoded ahead or when first played, and kept while
// its sound lives. Without a sound device everything is silently accepted.
#pragma once

#include <array>
#include <map>
#include <set>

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
    /// Puts an effect in line to be decoded. A sound that is long enough to be music is passed over.
    void expect(const SoundPtr& sound);
    bool isLoadingAhead() const { return !expected_.empty(); }
    /// Decodes the next in line.
    void loadAhead();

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
    std::set<std::weak_ptr<const Sound>, std::owner_less<>> expected_;
    std::map<std::weak_ptr<const Sound>, std::unique_ptr<Mix_Chunk, FreeChunk>, std::owner_less<>> effects_;
};

}  // namespace brindlemark
