// Makes a class the level of its package: write `BRINDLEMARK_LEVEL(Level1)` once, outside any namespace.
#pragma once

#include "engine/NRgamecontainer1.h"
#include "platform/package/SymbolSpace.h"

namespace brindlemark {

/// Gives each new `LevelRoot` of `symbols` its container, a `Level` built from a `LevelSite`.
template <class Level>
void defineLevel(SymbolSpace& symbols, Platform& platform) {
    symbols.define(std::string(kLevelRootSymbol), [&symbols, &platform](Clip& root) {
        Clip& container = root[kContainerChild];
        container.addBehaviour<Level>(LevelSite{container["gameMc"], symbols, platform});
    });
}

}  // namespace brindlemark

#define BRINDLEMARK_LEVEL(Level)                                              \
    extern "C" [[gnu::visibility("default")]] void brindlemarkDefineSymbols(  \
        brindlemark::SymbolSpace& symbols, brindlemark::Platform& platform) { \
        brindlemark::defineLevel<Level>(symbols, platform);                   \
    }
