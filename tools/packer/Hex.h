// Bytes as hexadecimal digits.
#pragma once

#include <sodium.h>

#include <span>
#include <string>

namespace brindlemark {

inline std::string toHex(std::span<const unsigned char> bytes) {
    std::string hex(bytes.size() * 2, '0');
    // The extra one is for the terminating zero, which lands on the string's own terminator.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

}  // namespace brindlemark
