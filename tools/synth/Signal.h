// The small parts that instruments are made of.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "tools/synth/Audio.h"

namespace brindlemark::synth {

inline constexpr double kPi = std::numbers::pi;
// Nothing is made above this, well short of half the sample rate.
inline constexpr double kHighestHertz = 16000;

inline std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline double secondsAt(std::size_t sample) {
    return static_cast<double>(sample) / kSampleRate;
}

inline double radiansPerSample(double hertz) {
    return 2 * kPi * hertz / kSampleRate;
}

inline double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

// What is left after `elapsed` of something that dies away (by 60 dB) in `decay`.
inline double decayed(double elapsed, double decay) {
    return fromDecibels(-60 * elapsed / decay);
}

// Rises from 0 to 1 without a corner as `progress` does, and stays there.
inline double smoothStep(double progress) {
    const double x = std::clamp(progress, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

inline void scale(Samples& samples, double gain) {
    for (float& sample : samples) sample *= static_cast<float>(gain);
}

// Adds `source` to `target` from `offset` on, lengthening `target` as needed.
inline void mixInto(Samples& target, const Samples& source, std::size_t offset, double gain) {
    target.resize(std::max(target.size(), offset + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i)
        target[offset + i] += static_cast<float>(gain * source[i]);
}

// The same sequence on every machine, which the standard distributions do not promise.
class Random {
public:
    double between(double low, double high) { return low + (high - low) * 0x1p-32 * engine_(); }
    // `centre`, moved by up to so many octaves either way.
    double around(double centre, double octaves) { return centre * std::exp2(between(-octaves, octaves)); }

private:
    std::mt19937 engine_;
};

// A resonant filter that may be retuned while it runs. It passes its centre frequency unchanged.
class BandPass {
public:
    BandPass(double hertz, double focus) : damping_(1 / focus) { tune(hertz); }

    void tune(double hertz) { step_ = std::tan(radiansPerSample(std::min(hertz, kHighestHertz)) / 2); }

    double operator()(double input) {
        const double band = (band_ + step_ * (input - low_)) / (1 + step_ * (step_ + damping_));
        band_ = 2 * band - band_;
        low_ += 2 * step_ * band;
        return band * damping_;
    }

private:
    double damping_;
    double step_ = 0;
    double band_ = 0;
    double low_ = 0;
};

}  // namespace brindlemark::synth
