// Random changes to an input. A reshaping that is given something not of its format garbles it instead.
#pragma once

#include <string>

#include "tests/fuzz/FuzzTarget.h"

namespace brindlemark {

/// Changes, drops or repeats a few bytes.
std::string garble(std::string input, Dice& dice);

// Each puts awkward values in some places of a record, or takes some out.
std::string reshapeAmf3(const std::string& input, Dice& dice);
std::string reshapeJson(const std::string& input, Dice& dice);

/// Gives some attributes or texts awkward values, or drops, repeats or moves some elements.
std::string reshapeXml(const std::string& input, Dice& dice);

}  // namespace brindlemark
