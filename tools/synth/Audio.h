// A stereo sound in memory, and the two measures that its level is set by.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace brindlemark::synth {

inline constexpr int kSampleRate = 44100;

// One channel. Full scale is -1 to 1.
using Samples = std::vector<float>;

struct Audio {
    // Left and right, of equal length.
    std::array<Samples, 2> channels;

    std::size_t length() const { return channels[0].size(); }
    double peak() const;
    // The root mean square of the loudest twentieth of a second, which is fair to a click and a tune alike.
    double loudness() const;
};

}  // namespace brindlemark::synth
