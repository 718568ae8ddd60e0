/*
 * Mixes a recipe's notes into two channels, adds reverb, then either folds the tail into a loop or
 * trims and fades it. `renderSamples` fixes that order: each step changes the same `Audio` in
 * place, and scaling comes last because the earlier steps alter the peak it measures.
 */
#include "tools/synth/Synth.h"

#include <algorithm>
#include <stdexcept>

#include "tools/synth/Recipe.h"
#include "tools/synth/Reverb.h"
#include "tools/synth/Signal.h"
#include "tools/synth/Vorbis.h"

namespace brindlemark {
namespace {

using namespace synth;

constexpr double kPeakCeilingDb = -4;  // Leaves room for compression and for the music underneath.
constexpr double kInaudibleDb = -54;   // Below the sound's own peak.
constexpr double kFadeSeconds = 0.03;

Audio playNotes(const std::vector<Note>& notes) {
    Audio audio;
    // One generator serves the notes in turn, so adding or moving a note can change the random
    // values that later ones get.
    Random random;
    for (const Note& note : notes) {
        const Samples samples = note.instrument(note, random);
        const double gain = fromDecibels(note.gain + note.vary * random.between(-1, 1));
        // Pan -1 to 1 becomes 0 to a quarter turn, so the squares of the two gains add up to 1; in
        // the centre each side gets about 0.71.
        const double angle = (note.pan + 1) * kPi / 4;
        mixInto(audio.channels[0], samples, samplesIn(note.start), gain * std::cos(angle));
        mixInto(audio.channels[1], samples, samplesIn(note.start), gain * std::sin(angle));
    }
    return audio;
}

// What rings on past the end sounds at the start, exactly as it would on the loop's next round.
void wrapTail(Audio& audio, std::size_t length) {
    for (Samples& channel : audio.channels) {
        // The remainder also folds tails longer than the loop: with a length of 100, sample 250
        // lands on 50.
        for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
        channel.resize(length);
    }
}

void trimTail(Audio& audio) {
    const double floor = audio.peak() * fromDecibels(kInaudibleDb);
    std::size_t length = audio.length();
    const auto inaudible = [&](const Samples& channel) { return std::abs(channel[length - 1]) < floor; };
    while (length > 0 && std::ranges::all_of(audio.channels, inaudible)) --length;

    const std::size_t fade = samplesIn(kFadeSeconds);
    for (Samples& channel : audio.channels) {
        // The fade begins after the last audible sample, over the quiet remainder or added zeros,
        // and its final factor is 0.
        channel.resize(length + fade);
        for (std::size_t i = 0; i < fade; ++i) channel[length + i] *= 1 - static_cast<float>(i + 1) / fade;
    }
}

void normalise(Audio& audio, double loudnessDb) {
    // The smaller gain wins: a sound with a peak of 1 is scaled by at most 0.63, even if it then
    // stays below its loudness.
    const double gain =
        std::min(fromDecibels(loudnessDb) / audio.loudness(), fromDecibels(kPeakCeilingDb) / audio.peak());
    for (Samples& channel : audio.channels) scale(channel, gain);
}

}  // namespace

std::string soundName(const std::string& recipePath) {
    return readRecipe(recipePath).name;
}

Audio renderSamples(const std::string& recipePath) {
    const Recipe recipe = readRecipe(recipePath);
    Audio audio = playNotes(recipe.notes);
    // Silence has to stop here, because `normalise` divides by the peak.
    if (audio.peak() == 0) throw std::runtime_error(recipePath + ":1: the recipe makes no sound");
    addReverb(audio, recipe.reverbAmount, recipe.reverbSeconds);
    if (recipe.loopSeconds > 0) {
        wrapTail(audio, samplesIn(recipe.loopSeconds));
    } else {
        trimTail(audio);
    }
    normalise(audio, recipe.loudness);
    return audio;
}

std::vector<std::uint8_t> renderSound(const std::string& recipePath) {
    return encodeVorbis(renderSamples(recipePath));
}

}  // namespace brindlemark
