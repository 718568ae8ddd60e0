/*
 * Reads one part word by word and turns it into timed notes. A voice starts from a copy of its
 * instrument's preset; `read` sends each word on as a bar check, a setting or a chord, and
 * settings affect only the notes that come after them. Positions are kept in beats and become
 * seconds when `playChord` fills in a note.
 */
#include "tools/synth/Voice.h"

#include <cmath>

#include "tools/synth/HeldInstruments.h"
#include "tools/synth/Noises.h"
#include "tools/synth/StruckInstruments.h"
#include "tools/synth/Words.h"

namespace brindlemark::synth {
namespace {

// The lower limit for envelope times in seconds and for steps and lengths in beats, so none of
// them can be zero.
constexpr double kShortest = 0.001;
constexpr double kMostBeats = 256;

struct Preset {
    std::string_view name;
    Note settings;
};

// Fields that a row leaves out keep the defaults of `Note`.
constexpr Preset kInstruments[] = {
    {"celesta", {.instrument = celesta, .attack = 0.003, .decay = 2.4}},
    {"musicbox", {.instrument = musicBox, .attack = 0.001, .decay = 2}},
    {"bell", {.instrument = bell, .attack = 0.001, .decay = 2.5}},
    {"marimba", {.instrument = marimba, .decay = 0.5}},
    {"wood", {.instrument = wood, .attack = 0.0006, .decay = 0.12}},
    {"latch", {.instrument = latch, .attack = 0.0004, .decay = 0.09}},
    {"coin", {.instrument = coin, .attack = 0.0004, .decay = 0.5}},
    {"harp", {.instrument = harp, .attack = 0.004, .decay = 2.6}},
    {"piano", {.instrument = piano, .attack = 0.006, .decay = 5}},
    {"tone", {.instrument = tone, .attack = 0.005, .release = 0.03}},
    {"pad", {.instrument = pad, .attack = 0.9, .release = 1.1}},
    {"brass", {.instrument = brass, .attack = 0.03, .release = 0.06}},
    {"noise", {.instrument = noise, .attack = 0.03}},
    {"creak", {.instrument = creak, .attack = 0.08, .release = 0.1}},
    {"paper", {.instrument = paper, .attack = 0.02, .focus = 1, .density = 220}},
    {"applause", {.instrument = applause, .attack = 0.2, .release = 1, .density = 45}},
    {"coins", {.instrument = coins, .attack = 0.01, .release = 0.3, .density = 30}},
};

struct Setting {
    std::string_view name;
    // A pointer to member lets one line in `set` store any of these settings; both limits are
    // themselves allowed.
    double Note::*field;
    double lowest;
    double highest;
};

constexpr Setting kSettings[] = {
    {"gain", &Note::gain, -60, 24},
    {"vary", &Note::vary, 0, 12},
    {"pan", &Note::pan, -1, 1},
    {"attack", &Note::attack, kShortest, 10},
    {"decay", &Note::decay, kShortest, 20},
    {"release", &Note::release, kShortest, 10},
    {"bright", &Note::bright, 0.1, 4},
    {"focus", &Note::focus, 0.3, 50},
    {"density", &Note::density, 1, 2000},
};

// What stands before and after the first `separator`; without one, the whole word and `otherwise`.
std::pair<std::string_view, std::string_view> split(std::string_view word, char separator,
                                                    std::string_view otherwise = {}) {
    const std::size_t at = word.find(separator);
    if (at == word.npos) return {word, otherwise};
    // Refusing an empty second part lets callers take an empty result to mean that the separator
    // was absent.
    if (at + 1 == word.size()) throw Mistake(word, "is unfinished");
    return {word.substr(0, at), word.substr(at + 1)};
}

}  // namespace

Voice::Voice(std::string_view instrument, Metre metre) : metre_(metre) {
    const Preset* preset = findNamed(kInstruments, instrument);
    if (!preset) throw Mistake(instrument, "is neither a heading nor an instrument");
    settings_ = preset->settings;
}

void Voice::read(std::string_view word, std::vector<Note>& notes) {
    if (word == "|") {
        // The remainder is the signed distance to the nearest bar line, so rounded lengths pass on
        // either side: in bars of 4, twelve notes of 0.333 reach 3.996, which is off by only
        // 0.004.
        if (std::abs(std::remainder(beat_, metre_.barBeats)) > 0.01)
            throw Mistake(word, "stands within a bar");
        return;
    }
    if (const auto [name, value] = split(word, '='); !value.empty()) return set(name, value);

    const auto [pitches, length] = split(word, ':');
    // A length after the colon holds for this word alone: with a step of 1, "C4:2" lasts two beats
    // and a following "D4" lasts one.
    const double beats = length.empty() ? step_ : readNumber(length, kShortest, kMostBeats);
    // A rest adds no note but still moves the beat on, so "-:2" leaves two beats of silence.
    if (pitches != "-") playChord(pitches, beats, notes);
    beat_ += beats;
}

void Voice::set(std::string_view name, std::string_view value) {
    if (name == "at") {
        // This is an absolute place and may lie before the current one, so a voice can go back and
        // play over its earlier notes.
        beat_ = readNumber(value, 0, kMostBeats);
    } else if (name == "step") {
        step_ = readNumber(value, kShortest, kMostBeats);
    } else if (name == "strum") {
        // Seconds, unlike `at` and `step`, so the spread of a chord does not change with the
        // tempo.
        strum_ = readNumber(value, 0, 1);
    } else if (const Setting* setting = findNamed(kSettings, name)) {
        settings_.*setting->field = readNumber(value, setting->lowest, setting->highest);
    } else {
        throw Mistake(name, "is not a setting");
    }
}

// Splits at '+' before '>', so a glide belongs to one note of the chord: "C4+E4>G4" holds C4 while
// E4 slides to G4. At beat 2, with half-second beats and a strum of 0.02, they start at 1.00 and
// 1.02 seconds, each with its full length.
void Voice::playChord(std::string_view pitches, double beats, std::vector<Note>& notes) const {
    Note note = settings_;
    note.start = beat_ * metre_.beatSeconds;
    note.length = beats * metre_.beatSeconds;
    // The body runs at least once, so a word without a pitch, such as ":2", reaches `readPitch`
    // and is refused there.
    do {
        const auto [glide, others] = split(pitches, '+');
        // Without a '>' both ends get the same pitch, and the note stays level.
        const auto [from, to] = split(glide, '>', glide);
        note.hertz = readPitch(from);
        note.endHertz = readPitch(to);
        notes.push_back(note);
        note.start += strum_;
        pitches = others;
    } while (!pitches.empty());
}

}  // namespace brindlemark::synth
