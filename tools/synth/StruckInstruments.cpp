// Each instrument is a handful of dying sine waves, and a puff of noise for the blow itself.
#include "tools/synth/StruckInstruments.h"

#include <utility>

#include "tools/synth/Signal.h"

namespace brindlemark::synth {
namespace {

struct Partial {
    double ratio;  // Of the note's frequency.
    double level;
    double life;  // As a share of the note's decay.
};

// Adds one dying sine to what `samples` already holds, without lengthening it.
void addPartial(Samples& samples, const Note& note, const Partial& partial) {
    const double hertz = note.hertz * partial.ratio;
    // A partial this high is left out, as one above half the sample rate would fold back to a
    // wrong, lower pitch.
    if (hertz > kHighestHertz) return;
    // Each octave above the note multiplies the level by `bright`: at 0.5, a ratio of 4 keeps a
    // quarter. Ratios below 1 are treated as 1 and keep their level.
    const double level = partial.level * std::pow(note.bright, std::log2(std::max(partial.ratio, 1.0)));
    const double decay = note.decay * partial.life;
    const double keep = decayed(secondsAt(1), decay);
    const double feedback = 2 * keep * std::cos(radiansPerSample(hertz));

    // A two-pole resonator: far cheaper than a sine and a power for each sample.
    double current = 0;
    // The recurrence starts from two known samples, 0 and this one. From there sample i equals
    // level * keep^i * sin(i * angle), where the angle is radiansPerSample(hertz).
    double next = level * keep * std::sin(radiansPerSample(hertz));
    // After 1.5 decays the partial is 90 dB down, and going on would cost time for nothing
    // audible.
    const std::size_t length = std::min(samples.size(), samplesIn(1.5 * decay));
    for (std::size_t i = 0; i < length; ++i) {
        samples[i] += static_cast<float>(current);
        // The new `next` is computed from both old values before std::exchange hands the old
        // `next` to `current`.
        current = std::exchange(next, feedback * next - keep * keep * current);
    }
}

void addBlow(Samples& samples, const Note& note, double level, Random& random) {
    constexpr double kDecay = 0.025;
    BandPass colour(note.hertz * 3, 1.2);
    for (std::size_t i = 0; i < std::min(samples.size(), samplesIn(kDecay)); ++i) {
        const double noise = colour(random.between(-1, 1));
        samples[i] += static_cast<float>(level * note.bright * noise * decayed(secondsAt(i), kDecay));
    }
}

// The sound lasts for the note's decay, whatever its length and release. A decay of 0 gives no
// samples.
Samples strike(const Note& note, Random& random, double blow, const std::vector<Partial>& partials) {
    Samples samples(samplesIn(note.decay));
    for (const Partial& partial : partials) addPartial(samples, note, partial);
    addBlow(samples, note, blow, random);

    // The limit keeps a long attack within a short sound. With an attack of 0 the loop does not
    // run, so nothing is divided by 0.
    const std::size_t attack = std::min(samplesIn(note.attack), samples.size());
    for (std::size_t i = 0; i < attack; ++i) samples[i] *= smoothStep(static_cast<double>(i) / attack);
    // A partial with a life of 1 still has a thousandth of its level at the end. The last eighth
    // is faded to exactly 0 so that it does not stop with a click.
    const std::size_t fade = samples.size() / 8;
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
    return samples;
}

// The harmonics of a string that is set going at `point` of its length. A stiff string's run sharp.
std::vector<Partial> stringPartials(double point, double stiffness, double rollOff) {
    constexpr int kHarmonics = 14;
    std::vector<Partial> partials;
    for (int n = 1; n <= kHarmonics; ++n) {
        // The first harmonic always has level 0.7. With `point` at 0.125 the eighth vanishes, as
        // the string is struck where that harmonic stands still. `point` must lie between 0 and 1,
        // exclusive, or the division by its sine fails. The eleventh harmonic lives 1 / (0.7 +
        // 3.3), a quarter as long as the first.
        partials.push_back(
            {.ratio = n * std::sqrt(1 + stiffness * (n * n - 1)),
             .level = 0.7 * std::sin(n * kPi * point) / std::sin(kPi * point) / std::pow(n, rollOff),
             .life = 1 / (0.7 + 0.3 * n)});
    }
    return partials;
}

}  // namespace

// The two lowest partials lie 0.15 % apart and beat slowly, 1.5 times a second for a note at 1000
// Hz.
Samples celesta(const Note& note, Random& random) {
    return strike(note, random, 0.1,
                  {{1, 0.75, 1},
                   {1.0015, 0.2, 0.9},
                   {2, 0.16, 0.5},
                   {3, 0.04, 0.3},
                   {4.01, 0.14, 0.22},
                   {9.9, 0.02, 0.06}});
}

// For notes above about 914 Hz, the partial at 17.5 exceeds kHighestHertz and is dropped.
Samples musicBox(const Note& note, Random& random) {
    return strike(note, random, 0.25,
                  {{1, 0.7, 1}, {1.002, 0.25, 0.8}, {2, 0.08, 0.4}, {6.27, 0.2, 0.16}, {17.5, 0.04, 0.04}});
}

// The partial at 0.5 hums an octave below the note, and `bright` does not change it.
Samples bell(const Note& note, Random& random) {
    return strike(note, random, 0.2,
                  {{0.5, 0.12, 1},
                   {1, 0.6, 1},
                   {1.003, 0.25, 0.9},
                   {2, 0.3, 0.6},
                   {2.76, 0.2, 0.35},
                   {4.07, 0.1, 0.25},
                   {5.4, 0.07, 0.15}});
}

Samples marimba(const Note& note, Random& random) {
    return strike(note, random, 0.3, {{1, 1, 1}, {3.98, 0.28, 0.3}, {9.3, 0.06, 0.1}});
}

// `creak` plays this for each slip, so a change here is heard there too.
Samples wood(const Note& note, Random& random) {
    return strike(note, random, 1.2,
                  {{1, 0.8, 1},
                   {1.47, 0.45, 0.7},
                   {2.31, 0.4, 0.5},
                   {3.42, 0.25, 0.35},
                   {4.9, 0.15, 0.25},
                   {7.3, 0.08, 0.15}});
}

Samples latch(const Note& note, Random& random) {
    return strike(note, random, 1.4,
                  {{0.43, 0.35, 0.5},
                   {1, 0.5, 0.8},
                   {1.58, 0.4, 1},
                   {2.19, 0.35, 0.6},
                   {3.07, 0.3, 0.7},
                   {4.51, 0.2, 0.4}});
}

// `coins` strews many of these, so its sound follows this one.
Samples coin(const Note& note, Random& random) {
    return strike(note, random, 0.5,
                  {{1, 0.5, 1},
                   {1.007, 0.3, 0.9},
                   {1.73, 0.3, 0.6},
                   {2.33, 0.3, 0.7},
                   {3.91, 0.15, 0.4},
                   {4.11, 0.1, 0.3}});
}

// Without stiffness the harmonics are exact multiples of the note's frequency.
Samples harp(const Note& note, Random& random) {
    return strike(note, random, 0.15, stringPartials(0.27, 0, 1.7));
}

Samples piano(const Note& note, Random& random) {
    // A second string, a hair out of tune, gives the slow beat and the long after-sound.
    std::vector<Partial> partials;
    for (const Partial& partial : stringPartials(0.125, 0.0003, 2.3)) {
        // The louder string dies in 0.45 of the time and leaves the quieter one ringing. At 440 Hz
        // their first harmonics beat about 0.4 times a second.
        partials.push_back({partial.ratio, partial.level * 0.7, partial.life * 0.45});
        partials.push_back({partial.ratio * 1.0009, partial.level * 0.4, partial.life});
    }
    return strike(note, random, 0.12, partials);
}

}  // namespace brindlemark::synth
