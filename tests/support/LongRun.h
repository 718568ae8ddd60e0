// Tests of endurance come in two lengths: short for ./test, and long for scripts/soak.
#pragma once

#include <cstdlib>

namespace brindlemark {

inline bool isLongRun() {
    return std::getenv("BRINDLEMARK_LONG_RUN") != nullptr;
}

}  // namespace brindlemark
