// Reading the single words of a recipe.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brindlemark::synth {

// Something wrong in a recipe. Whoever reads the line adds where it is.
struct Mistake : std::runtime_error {
    Mistake(std::string_view word, const std::string& problem)
        : std::runtime_error("'" + std::string(word) + "' " + problem) {}
};

double readNumber(std::string_view word, double lowest, double highest);

// The frequency of a note name ("A4", "F#3", "Bb2") or of a plain number of hertz.
double readPitch(std::string_view word);

// The row of `table` that has this name, or null.
template <typename Row, std::size_t Size>
const Row* findNamed(const Row (&table)[Size], std::string_view name) {
    const Row* row = std::ranges::find(table, name, &Row::name);
    return row == std::end(table) ? nullptr : row;
}

}  // namespace brindlemark::synth
