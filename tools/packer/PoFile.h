// Reads a monolingual gettext catalogue: one whose msgid is a key and not a sentence.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/packer/PackError.h"

namespace brindlemark {

struct PoEntry {
    std::string key;
    std::string text;  // Empty when not translated yet, or marked fuzzy.
    SourceLine line;
};

// Every entry but the header. Throws PackError.
std::vector<PoEntry> readPoFile(const std::filesystem::path& path);

}  // namespace brindlemark
