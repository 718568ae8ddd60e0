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

// Only what is shared can make a few bytes weigh much. A record that spells out every value may weigh what
// its size allows, up to this: a saved game whose lists grew long is still read.
inline constexpr std::size_t kMaxSpelledOutRecordWeight = std::size_t{32} << 20;

/// The weight that a record of that many bytes may have.
inline constexpr std::size_t maxRecordWeight(std::size_t bytes) {
    const std::size_t spelledOut =
        bytes < kMaxSpelledOutRecordWeight / kValueWeight ? bytes * kValueWeight : kMaxSpelledOutRecordWeight;
    return spelledOut > kMaxRecordWeight ? spelledOut : kMaxRecordWeight;
}

}  // namespace brindlemark
