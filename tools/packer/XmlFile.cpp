/*
 * Notes where the lines of a source end, then parses it, so that a byte offset from pugixml can be
 * turned into a line number for messages.
 */
#include "tools/packer/XmlFile.h"

#include <algorithm>

#include "tools/packer/Files.h"

namespace brindlemark {

XmlFile::XmlFile(const std::filesystem::path& path, const std::string& rootName, unsigned options)
    : path_(path) {
    const std::string text = readFile(path);
    // Must come before parsing, since a syntax error already needs lineAt().
    for (auto end = text.find('\n'); end != std::string::npos; end = text.find('\n', end + 1)) {
        lineEnds_.push_back(static_cast<std::ptrdiff_t>(end));
    }

    // Naming the encoding stops pugixml from guessing it.
    const auto parsed = document_.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!parsed)
        throw PackError(lineAt(parsed.offset), std::string("malformed XML: ") + parsed.description());
    if (root().name() != rootName) throw PackError(lineOf(root()), "the root must be <" + rootName + ">");
}

SourceLine XmlFile::lineAt(std::ptrdiff_t offset) const {
    const auto linesBefore = std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin();
    return {path_, static_cast<int>(linesBefore) + 1};
}

}  // namespace brindlemark
