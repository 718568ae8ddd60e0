// JSON, the encoding of the cloud saved game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/record/Value.h"

namespace brindlemark {

// Compact UTF-8. A number that is not finite becomes null, as does a list or map inside itself.
// Bytes that are not UTF-8 become the replacement character.
std::string encodeJson(const Value& value);

// Every list and map of the result is fresh.
// Gives nothing for text that is not JSON or is beyond the bounds of Limits.h.
std::optional<Value> decodeJson(std::string_view text);

}  // namespace brindlemark
