// How much the decoders accept from a file or a server. A finished game's record is far below both.
#pragma once

#include <cstddef>

namespace brindlemark {

// Lists and maps within one another.
inline constexpr int kMaxRecordDepth = 64;

// A record's weight is the length of its keys and texts plus `kValueWeight` for every value, with whatever
// is shared counted at each place where it stands. That bounds the cost of comparing or writing it later.
inline constexpr std::size_t kValueWeight = 16;
inline constexpr std::size_t kMaxRecordWeight = std::size_t{8} << 20;

}  // namespace brindlemark
