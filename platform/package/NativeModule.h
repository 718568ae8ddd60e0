// Loads a level's native code from bytes that have been checked, never from a path that could have changed
// since.
#pragma once

#include <span>
#include <string>

#include "platform/package/Package.h"

namespace brindlemark {

struct NativeModule {
    ModuleEntry entry = nullptr;
    std::string fault;  ///< why there is no entry
};

/// The code stays mapped for the rest of the run, and the same bytes are mapped only once.
NativeModule loadNativeModule(std::span<const std::uint8_t> bytes);

}  // namespace brindlemark
