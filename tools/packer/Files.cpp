/*
 * Reads whole files, and writes them by filling a temporary file and renaming it over the target,
 * so an existing file stays intact until its replacement is complete.
 */
#include "tools/packer/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tools/packer/PackError.h"

namespace brindlemark {
namespace {

void replaceFile(const std::filesystem::path& path, std::string_view content, mode_t mode) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // In the target's own folder, because a rename is atomic only within one file system. mkstemp
    // fills in a unique name, so simultaneous writers do not share a temporary file.
    std::string temporary = path.string() + ".XXXXXX";
    const int file = mkstemp(temporary.data());
    if (file < 0) throw PackError("cannot write " + path.string());

    // Synced, or a power cut could leave an empty key, or an empty entry that the cache would serve for good.
    const bool whole = write(file, content.data(), content.size()) == std::ssize(content) && fsync(file) == 0;
    // mkstemp creates the file for its owner only; the final mode is set before the file appears
    // under its real name.
    const bool permitted = fchmod(file, mode) == 0;
    // close() comes first so that it runs whatever failed before, and the rename last so that it
    // happens only when everything else succeeded.
    if (close(file) != 0 || !whole || !permitted || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw PackError("cannot write " + path.string());
    }
}

}  // namespace

std::string readFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw PackError("cannot read " + path.string());
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

void writeFile(const std::filesystem::path& path, std::string_view content) {
    replaceFile(path, content, 0644);
}

void writePrivateFile(const std::filesystem::path& path, std::string_view content) {
    replaceFile(path, content, 0600);
}

}  // namespace brindlemark
