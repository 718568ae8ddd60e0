// Numbers that arrive as text: versions, stored scores, what a counter shows.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace brindlemark {

/// Nothing unless the whole of `text` is one finite decimal number.
inline std::optional<double> readDecimal(std::string_view text) {
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// A version is digits with at most one point among them: no sign, no exponent, and short, so that no text
/// can pass for a version that nothing will ever reach.
inline std::optional<double> readVersion(std::string_view text) {
    constexpr std::size_t kLongest = 12;
    const std::size_t point = text.find('.');
    const bool plain =
        !text.empty() && text.size() <= kLongest && text.front() != '.' && text.back() != '.' &&
        text.find_first_not_of("0123456789.") == std::string_view::npos &&
        (point == std::string_view::npos || text.find('.', point + 1) == std::string_view::npos);
    return plain ? readDecimal(text) : std::nullopt;
}

}  // namespace brindlemark
