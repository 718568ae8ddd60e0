// The scripts of the symbols in the package `RandomUI`.
#pragma once

namespace brindlemark {

class CommonCode;
class SymbolSpace;

/// From now on every instance of those symbols that `space` builds wires its buttons to `bridge` and writes
/// its own prices and level number. It does so again whenever it returns to its first frame, which is how a
/// kept symbol is handed to the next level. `bridge` must outlive the building of symbols.
void definePlaySymbols(SymbolSpace& space, CommonCode& bridge);

}  // namespace brindlemark
