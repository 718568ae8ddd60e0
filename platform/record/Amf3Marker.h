// The vocabulary that the AMF 3 encoder and decoder share.
#pragma once

#include <cstdint>

namespace brindlemark::amf3 {

// The byte that opens every value.
enum class Marker : std::uint8_t {
    kUndefined,
    kNull,
    kFalse,
    kTrue,
    kInteger,
    kDouble,
    kString,
    kXmlDocument,
    kDate,
    kArray,
    kObject,
    kXml,
    kByteArray,
    kIntVector,
    kUintVector,
    kDoubleVector,
    kObjectVector,
    kDictionary,
};

// Integers have 29 bits, with sign.
inline constexpr int kMinInteger = -(1 << 28);
inline constexpr int kMaxInteger = (1 << 28) - 1;

// The lowest bit of a header is set when the content follows, and clear when the other bits are the index
// of something written earlier.
inline constexpr std::uint32_t kInline = 1;

// An object's header has three more flags, and then the number of its sealed members.
inline constexpr std::uint32_t kInlineTraits = 2;
inline constexpr std::uint32_t kExternalTraits = 4;
inline constexpr std::uint32_t kDynamicTraits = 8;

}  // namespace brindlemark::amf3
