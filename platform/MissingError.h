// Code asked for a child, frame, symbol, sound or text that does not exist. The main loop absorbs it; a test
// fails.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace brindlemark {

class MissingError : public std::runtime_error {
public:
    MissingError(std::string_view kind, std::string_view name, std::string_view place)
        : std::runtime_error(
              std::string("no ").append(kind).append(" \"").append(name).append("\" in ").append(place)) {}
};

}  // namespace brindlemark
