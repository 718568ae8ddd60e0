// Reads a package's layout: the XML of docs/layouts.md as the packer writes it out, with one <clip> for each
// exported symbol and no parameter, include or repeat left. The packer checks its sources with this too.
#pragma once

#include <optional>
#include <string_view>

#include "platform/package/Package.h"
#include "platform/package/XmlMistake.h"

namespace brindlemark {

/// Fills `package.symbols`, from the pictures and the catalogue that it has already. Gives the first mistake,
/// if there is one; the symbols are then of no use.
std::optional<XmlMistake> readLayout(std::string_view xml, Package& package);

}  // namespace brindlemark
