// Compression to Ogg Vorbis.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/synth/Audio.h"

namespace brindlemark::synth {

// The file decodes to exactly as many samples as `audio` has, so a loop stays a loop.
std::vector<std::uint8_t> encodeVorbis(const Audio& audio);

}  // namespace brindlemark::synth
