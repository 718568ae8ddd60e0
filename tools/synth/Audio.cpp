/*
 * Scans both channels for the highest absolute sample, and for the loudest window by a sum that
 * slides along them.
 */
#include "tools/synth/Audio.h"

#include <algorithm>
#include <cmath>

namespace brindlemark::synth {

double Audio::peak() const {
    float highest = 0;
    for (const Samples& channel : channels) {
        for (const float sample : channel) highest = std::max(highest, std::abs(sample));
    }
    return highest;
}

double Audio::loudness() const {
    constexpr std::size_t kWindow = kSampleRate / 20;
    const auto powerAt = [this](std::size_t i) {
        return (channels[0][i] * channels[0][i] + channels[1][i] * channels[1][i]) / 2;
    };
    double energy = 0;
    double highest = 0;
    for (std::size_t i = 0; i < length(); ++i) {
        energy += powerAt(i);
        // The window is 2205 samples. Dropping the one that leaves it saves summing the window
        // afresh at every step.
        if (i >= kWindow) energy -= powerAt(i - kWindow);
        highest = std::max(highest, energy);
    }
    return std::sqrt(highest / kWindow);
}

}  // namespace brindlemark::synth
