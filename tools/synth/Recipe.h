// A sound recipe, read into the notes that it plays. docs/sounds.md describes the text.
#pragma once

#include <string>
#include <vector>

#include "tools/synth/Note.h"

namespace brindlemark::synth {

struct Recipe {
    std::string name;
    std::vector<Note> notes;
    double loopSeconds = 0;  // 0 for an effect.
    double loudness = 0;     // In decibels below full scale; see Audio::loudness.
    double reverbAmount = 0.1;
    double reverbSeconds = 0.4;
};

// Throws std::runtime_error, naming file and line, for a mistake.
Recipe readRecipe(const std::string& path);

}  // namespace brindlemark::synth
