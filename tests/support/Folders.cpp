/*
 * Makes scratch folders that last as long as their object, and names the folders of the source and
 * the build.
 */
#include "tests/support/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace brindlemark {

std::string sourceFolder() {
    return BRINDLEMARK_SOURCE_FOLDER;
}

std::string buildFolder() {
    return BRINDLEMARK_BUILD_FOLDER;
}

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "brindlemark-XXXXXX") {
    // mkdtemp makes the folder and writes its unique name over the X's in `path_` itself.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal goes unreported.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::write(const std::string& name, std::string_view content) const {
    const auto file = std::filesystem::path(path_) / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

}  // namespace brindlemark
