// A mistake in a package's sources. It ends the packing, and reads like a compiler's message.
#pragma once

#include <stdexcept>
#include <string>

namespace brindlemark {

struct SourceLine {
    std::string file;
    int number = 1;

    std::string text() const { return file + ":" + std::to_string(number); }
};

class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    PackError(const SourceLine& line, const std::string& message)
        : std::runtime_error(line.text() + ": " + message) {}
};

}  // namespace brindlemark
