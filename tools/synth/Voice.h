// One instrument's part in a recipe: it takes settings and notes word by word, and keeps its place in time.
#pragma once

#include <string_view>
#include <vector>

#include "tools/synth/Note.h"

namespace brindlemark::synth {

struct Metre {
    double beatSeconds = 1;
    double barBeats = 4;
};

// Throws Mistake for a word that it does not understand.
class Voice {
public:
    Voice(std::string_view instrument, Metre metre);

    // Adds to `notes` whatever the word plays.
    void read(std::string_view word, std::vector<Note>& notes);

private:
    void set(std::string_view name, std::string_view value);
    void playChord(std::string_view pitches, double beats, std::vector<Note>& notes) const;

    Metre metre_;
    Note settings_;
    double beat_ = 0;
    double step_ = 1;
    double strum_ = 0;
};

}  // namespace brindlemark::synth
