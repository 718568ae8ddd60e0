// Compares painted pixels. Cairo rounds a transform anew for each area that it paints, so the same scene can
// come out a shade apart.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace brindlemark {

inline bool lookAlike(std::uint32_t one, std::uint32_t other) {
    constexpr int kShade = 4;
    const auto isNear = [=](int shift) {
        return std::abs(static_cast<int>(one >> shift & 255) - static_cast<int>(other >> shift & 255)) <=
               kShade;
    };
    return one == other || (isNear(0) && isNear(8) && isNear(16) && isNear(24));
}

}  // namespace brindlemark
