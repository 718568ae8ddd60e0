// Merges the catalogues of a package's source folders.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/text/Catalogue.h"

namespace brindlemark {

/// Each file is named after its language. Throws PackError for a key that has two different texts in one
/// language, and for one that English lacks.
Catalogue mergeCatalogues(std::vector<std::filesystem::path> files);

}  // namespace brindlemark
