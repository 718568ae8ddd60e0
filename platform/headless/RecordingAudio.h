// Audio that makes no sound, and remembers what it was asked to play.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Audio.h"

namespace brindlemark {

class RecordingAudio : public Audio {
public:
    /// The name of every sound started so far, loops included. A test may clear it.
    std::vector<std::string> played;

    int timesPlayed(std::string_view name) const;
    /// The name of the sound that is repeating now; empty when none is.
    const std::string& loop() const { return loop_; }
    float loopVolume() const { return loopVolume_; }

    Channel play(SoundPtr sound, Repeat repeat = Repeat::Once, float volume = 1) override;
    void setVolume(Channel channel, float volume) override;
    void stop(Channel channel) override;
    void stopAll() override { loop_.clear(); }

private:
    std::uint64_t lastChannel_ = 0;
    std::string loop_;
    Channel loopChannel_{};
    float loopVolume_ = 1;
};

}  // namespace brindlemark
