/*
 * Gives a held note's sample count, and its level and frequency at a moment.
 */
#include "tools/synth/Note.h"

#include "tools/synth/Signal.h"

namespace brindlemark::synth {

std::size_t Note::heldSamples() const {
    return samplesIn(length + release);
}

double Note::envelopeAt(double seconds) const {
    const double level = decay > 0 && seconds > attack ? decayed(seconds - attack, decay) : 1;
    return level * smoothStep(seconds / attack) * smoothStep((length + release - seconds) / release);
}

double Note::hertzAt(double seconds) const {
    // Glides by equal ratios: from 200 to 800 Hz it passes 400 halfway, and stays at 800 during
    // the release.
    return hertz == endHertz ? hertz : hertz * std::pow(endHertz / hertz, std::min(seconds / length, 1.0));
}

}  // namespace brindlemark::synth
