// AMF 3, the encoding of the saved files.
#pragma once

#include <optional>
#include <span>

#include "platform/Bytes.h"
#include "platform/record/Value.h"

namespace brindlemark {

// Maps become anonymous dynamic objects and lists dense arrays; what is shared is written once.
// An entry with an empty key has no encoding and is left out. A list or map inside itself becomes null.
Bytes encodeAmf3(const Value& value);

// Reads the first value; what was shared is shared again. Undefined reads as null, a date as its
// milliseconds, XML and byte arrays as text, vectors as lists, and objects of any class as maps.
// Gives nothing for input that is damaged, cyclic or beyond the bounds of Limits.h.
std::optional<Value> decodeAmf3(std::span<const std::uint8_t> bytes);

}  // namespace brindlemark
