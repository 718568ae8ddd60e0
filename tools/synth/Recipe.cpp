/*
 * Reads a recipe line by line. `readRecipe` feeds the lines to a RecipeReader, which takes each as
 * a heading, the start of an instrument, or an indented continuation of the instrument above.
 * Headings must come first, as each Voice is constructed with the metre they set. `finish` then
 * works out the values that depend on several headings.
 */
#include "tools/synth/Recipe.h"

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>

#include "tools/synth/Voice.h"
#include "tools/synth/Words.h"

namespace brindlemark::synth {
namespace {

// Effects sit above the music.
constexpr double kEffectLoudness = -13;
constexpr double kMusicLoudness = -21;

// The words of a line, up to its comment. Quotation marks keep blanks within a word.
std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // A word that begins with # ends the line, even a quoted one, as std::quoted has removed the
    // marks by then. A # further inside a word is kept.
    for (std::string word; stream >> std::quoted(word) && !word.starts_with('#');) words.push_back(word);
    return words;
}

class RecipeReader {
public:
    explicit RecipeReader(std::string name) { recipe_.name = std::move(name); }

    void readLine(const std::string& line) {
        std::vector<std::string> words = wordsOf(line);
        if (words.empty()) return;
        if (line[0] != ' ' && line[0] != '\t') {
            if (readHeading(words)) return;
            // This replaces the voice of the previous instrument. The first word has served its
            // purpose here, so only the rest go to `read`.
            voice_.emplace(words[0], metre_);
            words.erase(words.begin());
        }
        if (!voice_) throw Mistake(words[0], "is indented, but follows no instrument");
        for (const std::string& word : words) voice_->read(word, recipe_.notes);
    }

    Recipe finish() {
        // Beats become seconds only now, because `tempo` may follow `loop`. Eight beats at a tempo
        // of 120 last 8 * 0.5 = 4 seconds.
        recipe_.loopSeconds = loopBeats_ * metre_.beatSeconds;
        recipe_.loudness = loudness_.value_or(loopBeats_ > 0 ? kMusicLoudness : kEffectLoudness);
        return recipe_;
    }

private:
    // False when the line is not a heading.
    bool readHeading(const std::vector<std::string>& words) {
        // Compares the name before anything else, so that mistakes are thrown for headings only
        // and an instrument's line falls through to false.
        const auto is = [&](std::string_view heading, std::size_t values) {
            if (words[0] != heading) return false;
            if (words.size() != values + 1)
                throw Mistake(heading, values == 1 ? "takes one value" : "takes two values");
            if (voice_) throw Mistake(heading, "belongs above the instruments");
            return true;
        };
        if (is("name", 1)) {
            recipe_.name = words[1];
        } else if (is("tempo", 1)) {
            metre_.beatSeconds = 60 / readNumber(words[1], 30, 600);
        } else if (is("bar", 1)) {
            metre_.barBeats = readNumber(words[1], 1, 16);
        } else if (is("loop", 1)) {
            loopBeats_ = readNumber(words[1], 1, 256);
        } else if (is("loudness", 1)) {
            loudness_ = readNumber(words[1], -40, -6);
        } else if (is("reverb", 2)) {
            recipe_.reverbAmount = readNumber(words[1], 0, 1);
            recipe_.reverbSeconds = readNumber(words[2], 0.1, 10);
        } else {
            return false;
        }
        return true;
    }

    Recipe recipe_;
    Metre metre_;
    double loopBeats_ = 0;
    // Stays empty without a `loudness` heading, and the default then depends on whether there is a
    // loop.
    std::optional<double> loudness_;
    std::optional<Voice> voice_;
};

}  // namespace

Recipe readRecipe(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(path + ": cannot be read");
    RecipeReader reader(std::filesystem::path(path).stem());
    int lineNumber = 1;
    for (std::string line; std::getline(file, line); ++lineNumber) {
        // A Mistake does not say where it happened, so path and line number are put in front of it
        // here.
        try {
            reader.readLine(line);
        } catch (const Mistake& mistake) {
            throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": " + mistake.what());
        }
    }
    return reader.finish();
}

}  // namespace brindlemark::synth
