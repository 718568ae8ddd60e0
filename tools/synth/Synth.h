// Turns a sound recipe (see docs/sounds.md) into the sound that is packed.
// Every function throws std::runtime_error, naming file and line, for a mistake in the recipe.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/synth/Audio.h"

namespace brindlemark {

// The name that the game asks for: the file's stem, unless the recipe gives another.
std::string soundName(const std::string& recipePath);

// The finished sound before it is compressed.
synth::Audio renderSamples(const std::string& recipePath);

// An Ogg Vorbis file. The same recipe always gives the same bytes.
std::vector<std::uint8_t> renderSound(const std::string& recipePath);

}  // namespace brindlemark
