// The files of a package's source folders, by kind. See docs/layouts.md for a folder's shape.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace brindlemark {

struct SourceFolders {
    using Paths = std::vector<std::filesystem::path>;

    // A folder that does not exist adds nothing. Throws PackError when two drawings have one name.
    explicit SourceFolders(const Paths& folders);

    Paths layouts;
    Paths catalogues;
    std::vector<Paths> sounds;  // folder by folder
    Paths palettes;
    std::map<std::string, std::filesystem::path> drawings;  // "room1/desk" for art/room1/desk.svg
};

}  // namespace brindlemark
