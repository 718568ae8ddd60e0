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

}  // namespace brindlemark
