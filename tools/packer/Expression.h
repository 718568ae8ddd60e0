// The {…} forms in a layout's attributes: parameters and arithmetic on them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "tools/packer/PackError.h"

namespace brindlemark {

using Parameters = std::map<std::string, std::string, std::less<>>;

// `text` with each {expression} replaced by its value, and "{{" by a brace. Throws PackError, naming `line`.
std::string substitute(std::string_view text, const Parameters& parameters, const SourceLine& line);

}  // namespace brindlemark
