// Turns source folders into the files of a package (see platform/package/PackageFormat.h).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/packer/Zip.h"

namespace brindlemark {

struct PackOrder {
    std::string name;
    std::vector<std::filesystem::path> folders;
    std::filesystem::path module;  ///< none when empty
    std::filesystem::path cache;   ///< none when empty
};

/// The files to zip and sign. Throws std::runtime_error, with file and line, for a mistake in the sources.
ZipFiles packFiles(const PackOrder& order);

}  // namespace brindlemark
