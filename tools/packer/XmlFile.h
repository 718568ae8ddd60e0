// A parsed XML source that remembers on which line each element stands.
#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "tools/packer/PackError.h"

namespace brindlemark {

class XmlFile {
public:
    // Throws PackError unless the file is well formed and its root element is `rootName`.
    XmlFile(const std::filesystem::path& path, const std::string& rootName,
            unsigned options = pugi::parse_default);

    pugi::xml_node root() const { return document_.document_element(); }
    SourceLine lineOf(pugi::xml_node node) const { return lineAt(node.offset_debug()); }

private:
    SourceLine lineAt(std::ptrdiff_t offset) const;

    std::string path_;
    std::vector<std::ptrdiff_t> lineEnds_;
    pugi::xml_document document_;
};

}  // namespace brindlemark
