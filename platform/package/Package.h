// The contents of a package that has been checked and opened. They are freed with the last clip that uses
// them.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/Audio.h"
#include "platform/display/Layout.h"

namespace brindlemark {

class SymbolSpace;
struct Platform;

/// Raise it with any change that a level's module or layouts could notice: the package format, the headers of
/// platform/ or those of engine/contract/.
inline constexpr int kContractVersion = 4;

/// What a level's module exports, as `extern "C"`, under the name `kModuleEntry`: it defines the set-ups of
/// the package's symbols.
using ModuleEntry = void (*)(SymbolSpace& symbols, Platform& platform);
inline constexpr const char* kModuleEntry = "brindlemarkDefineSymbols";

/// Whether a package may carry a native module. Only a level may.
enum class Code { Refused, Allowed };

struct Package {
    std::string name;
    std::map<std::string, std::shared_ptr<const Layout>, std::less<>> symbols;
    std::map<std::string, std::shared_ptr<const Picture>, std::less<>> pictures;
    std::map<std::string, SoundPtr, std::less<>> sounds;
    std::shared_ptr<const Catalogue> catalogue;
    ModuleEntry module = nullptr;
};

using PackagePtr = std::shared_ptr<const Package>;

}  // namespace brindlemark
