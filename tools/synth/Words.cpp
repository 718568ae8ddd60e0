/*
 * Turns single words into numbers and frequencies, and throws `Mistake` with the offending word
 * when one does not fit. `readPitch` hands whatever does not begin with a note letter to
 * `readNumber`.
 */
#include "tools/synth/Words.h"

#include <charconv>
#include <sstream>

#include "tools/synth/Signal.h"

namespace brindlemark::synth {

double readNumber(std::string_view word, double lowest, double highest) {
    double number = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // The whole word must be used up, so "12x" fails; "nan" fails too, because it satisfies
    // neither comparison.
    if (error == std::errc() && stop == end && number >= lowest && number <= highest) return number;
    std::ostringstream problem;
    problem << "is not a number from " << lowest << " to " << highest;
    throw Mistake(word, problem.str());
}

double readPitch(std::string_view word) {
    // A letter's position is its number of semitones above C, with spaces for the black keys.
    constexpr std::string_view kSemitones = "C D EF G A B";
    constexpr int kConcertA = 4 * 12 + 9;
    const std::size_t letter = word.empty() ? kSemitones.npos : kSemitones.find(word[0]);
    if (letter == kSemitones.npos) return readNumber(word, 5, kHighestHertz);

    const std::string_view rest = word.substr(1);
    const int accidental = rest.starts_with('#') ? 1 : rest.starts_with('b') ? -1 : 0;
    const std::string_view octave = rest.substr(accidental == 0 ? 0 : 1);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') throw Mistake(word, "is not a note");
    // "Bb2" gives 24 + 11 - 1 = 34, which is 23 semitones below A4 at 57, or about 116.5 Hz.
    const int semitone = (octave[0] - '0') * 12 + static_cast<int>(letter) + accidental;
    return 440 * std::exp2((semitone - kConcertA) / 12.0);
}

}  // namespace brindlemark::synth
