/*
 * Makes sounds from filtered randomness or from many small sounds strewn over the note's length
 * and release. `strew` holds the scattering loop for paper, applause and coins, which differ only
 * in their grain, while `creak` runs its own loop because its gaps follow the frequency. All draw
 * from the caller's Random in turn, so reordering the draws changes the sound.
 */
#include "tools/synth/Noises.h"

#include "tools/synth/Signal.h"
#include "tools/synth/StruckInstruments.h"

namespace brindlemark::synth {
namespace {

// A very short burst of noise.
Samples burst(double hertz, double focus, double decay, Random& random) {
    // With the length equal to the decay, the noise has died away by almost 60 dB when the release
    // cuts it off.
    const Note note{.length = decay,
                    .hertz = hertz,
                    .endHertz = hertz,
                    .attack = 0.0004,
                    .decay = decay,
                    .release = 0.001,
                    .focus = focus};
    return noise(note, random);
}

// Strews `density` grains a second over the note, at random. `grain` makes one for a frequency.
template <typename Grain>
Samples strew(const Note& note, Random& random, Grain grain) {
    Samples samples;
    for (double seconds = 0; seconds < note.length + note.release;) {
        const double level = note.envelopeAt(seconds) * fromDecibels(random.between(-14, 0));
        mixInto(samples, grain(note.hertzAt(seconds)), samplesIn(seconds), level);
        // The gap averages 1 / density: at 60 grains a second it runs from 1.7 to 32 ms. The lower
        // bound must stay above 0, or the loop could stand still.
        seconds += random.between(0.1, 1.9) / note.density;
    }
    return samples;
}

}  // namespace

Samples noise(const Note& note, Random& random) {
    // Two filters in a row, as one lets too much hiss through at its sides.
    BandPass first(note.hertz, note.focus);
    BandPass second = first;
    Samples samples(note.heldSamples());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double hertz = note.hertzAt(secondsAt(i));
        first.tune(hertz);
        second.tune(hertz);
        // A band lets through noise power in proportion to hertz / focus, and the square root
        // makes up for it. An octave higher, the input is 1.41 times weaker, so a glide keeps its
        // loudness.
        const double evenPower = 0.45 * std::sqrt(note.focus * kSampleRate / hertz);
        samples[i] = note.envelopeAt(secondsAt(i)) * second(first(evenPower * random.between(-1, 1)));
    }
    return samples;
}

// A hinge sticks and slips at the note's frequency, and each slip knocks on the wood.
Samples creak(const Note& note, Random& random) {
    Samples samples;
    for (double seconds = 0; seconds < note.length + note.release;) {
        const Note slip{.hertz = 520 * note.bright, .attack = 0.0003, .decay = 0.03};
        const double level = 0.5 * note.envelopeAt(seconds) * random.between(0.5, 1);
        mixInto(samples, wood(slip, random), samplesIn(seconds), level);
        // At 50 Hz the slips come about 19.2 to 20.9 ms apart.
        seconds += 1 / random.around(note.hertzAt(seconds), 0.06);
    }
    return samples;
}

Samples paper(const Note& note, Random& random) {
    return strew(note, random, [&](double hertz) {
        const double centre = random.around(hertz, 0.9);
        return burst(centre, note.focus, random.around(0.02, 1.3), random);
    });
}

Samples applause(const Note& note, Random& random) {
    return strew(note, random, [&](double hertz) {
        const double centre = random.around(hertz, 0.6);
        Samples clap = burst(centre, 1.6, 0.06, random);
        // A second burst, higher and half as long, starts together with the first.
        mixInto(clap, burst(centre * 2.6, 0.6, 0.03, random), 0, 0.6);
        return clap;
    });
}

Samples coins(const Note& note, Random& random) {
    return strew(note, random, [&](double hertz) {
        return coin({.hertz = random.around(hertz, 0.35),
                     .attack = 0.0004,
                     .decay = random.around(0.22, 0.8),
                     .bright = note.bright},
                    random);
    });
}

}  // namespace brindlemark::synth
