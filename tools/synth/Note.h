// One note as an instrument receives it. docs/sounds.md explains the settings; times are in seconds.
#pragma once

#include "tools/synth/Audio.h"

namespace brindlemark::synth {

class Random;
struct Note;

// Plays one note, from silence to silence, at about the same loudness as every other instrument.
using Instrument = Samples (*)(const Note&, Random&);

struct Note {
    Instrument instrument = nullptr;
    double start = 0;
    double length = 0;
    double hertz = 0;
    double endHertz = 0;  // Differs from `hertz` in a glide.

    double gain = 0;
    double vary = 0;
    double pan = 0;
    double attack = 0.002;
    double decay = 0;  // 0 keeps the level.
    double release = 0.05;
    double bright = 1;
    double focus = 1.5;
    double density = 60;

    // For instruments that sound as long as the note is held, and then for its release.
    std::size_t heldSamples() const;
    double envelopeAt(double seconds) const;
    double hertzAt(double seconds) const;
};

}  // namespace brindlemark::synth
