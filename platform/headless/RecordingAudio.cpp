/*
 * Numbers each started sound with a channel of its own, and tracks only the latest loop.
 */
#include "platform/headless/RecordingAudio.h"

#include <algorithm>

namespace brindlemark {

int RecordingAudio::timesPlayed(std::string_view name) const {
    return static_cast<int>(std::ranges::count(played, name));
}

Channel RecordingAudio::play(SoundPtr sound, Repeat repeat, float volume) {
    if (!sound) return {};
    const Channel channel{++lastChannel_};
    played.push_back(sound->name);
    if (repeat == Repeat::Forever) {
        loop_ = sound->name;
        // A new loop takes the place of the earlier one, whose channel then no longer affects the
        // recorded loop or volume.
        loopChannel_ = channel;
        loopVolume_ = volume;
    }
    return channel;
}

void RecordingAudio::setVolume(Channel channel, float volume) {
    if (channel == loopChannel_) loopVolume_ = volume;
}

void RecordingAudio::stop(Channel channel) {
    if (channel == loopChannel_) loop_.clear();
}

}  // namespace brindlemark
