#include "tools/synth/HeldInstruments.h"

#include "tools/synth/Signal.h"

namespace brindlemark::synth {
namespace {

// A wave in which each harmonic is `richness` (0 to 1) times as strong as the one below it: the closed
// form of that series, scaled to keep its power.
double harmonics(double phase, double richness) {
    const double square = richness * richness;
    return std::sqrt(1 - square) * std::sin(phase) / (1 + square - 2 * richness * std::cos(phase));
}

// As rich as asked, short of what would put audible harmonics above the highest frequency.
double safeRichness(const Note& note, double richness) {
    const double harmonicCount = kHighestHertz / std::max(note.hertz, note.endHertz);
    return std::min(richness * note.bright, decayed(1, harmonicCount));
}

}  // namespace

Samples tone(const Note& note, Random&) {
    const double richness = safeRichness(note, 0.15);
    Samples samples(note.heldSamples());
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.6 * note.envelopeAt(secondsAt(i)) * harmonics(phase, richness);
        phase += radiansPerSample(note.hertzAt(secondsAt(i)));
    }
    return samples;
}

// Three voices, slightly apart, drift through one another like a section of strings.
Samples pad(const Note& note, Random& random) {
    const double richness = safeRichness(note, 0.42);
    Samples samples(note.heldSamples());
    for (const auto& [cents, level] : {std::pair{0.0, 0.4}, {-7.0, 0.17}, {6.0, 0.17}}) {
        const double detune = std::exp2(cents * random.between(0.7, 1.3) / 1200);
        double phase = random.between(0, 2 * kPi);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] += level * note.envelopeAt(secondsAt(i)) * harmonics(phase, richness);
            phase += radiansPerSample(note.hertzAt(secondsAt(i)) * detune);
        }
    }
    return samples;
}

// Brass grows brighter as it grows louder, scoops up into the note, and takes vibrato late.
Samples brass(const Note& note, Random& random) {
    const double richness = safeRichness(note, 0.74);
    const double vibratoHertz = random.between(5, 6);
    BandPass flare(1300, 0.6);
    Samples samples(note.heldSamples());
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double seconds = secondsAt(i);
        const double breath = note.envelopeAt(seconds) * (0.85 + 0.15 * decayed(seconds, 0.8));
        const double scoop = -0.03 * decayed(seconds, 0.12);
        const double vibrato = 0.005 * smoothStep(seconds / 0.6) * std::sin(2 * kPi * vibratoHertz * seconds);
        const double buzz = harmonics(phase, richness * std::sqrt(breath));
        samples[i] = breath * (0.2 * buzz + 0.6 * flare(buzz + random.between(-0.03, 0.03)));
        phase += radiansPerSample(note.hertzAt(seconds) * (1 + scoop + vibrato));
    }
    return samples;
}

}  // namespace brindlemark::synth
