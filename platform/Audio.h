// Plays the sounds of packages.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Bytes.h"

namespace brindlemark {

struct Sound {
    std::string name;
    Bytes ogg;
};
using SoundPtr = std::shared_ptr<const Sound>;

/// Names one playing of a sound. The zero value names none, and may be stopped.
enum class Channel : std::uint64_t {};

enum class Repeat { Once, Forever };

class Audio {
public:
    virtual ~Audio() = default;

    /// `volume` runs from 0 to 1. Only one sound repeats at a time: a new loop ends the one before it.
    virtual Channel play(SoundPtr sound, Repeat repeat = Repeat::Once, float volume = 1) = 0;
    /// These two do nothing for a sound that has ended.
    virtual void setVolume(Channel channel, float volume) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void stopAll() = 0;
};

}  // namespace brindlemark
