/*
 * Walks the source folders in the order given and sorts their files by kind into lists and a map.
 * That order matters, since later folders' sounds replace earlier ones. Files are only listed
 * here, not read.
 */
#include "tools/packer/SourceFolders.h"

#include <algorithm>

#include "tools/packer/PackError.h"

namespace brindlemark {
namespace {

namespace fs = std::filesystem;

// Sorted, so that the same sources give the same package on every machine.
SourceFolders::Paths filesUnder(const fs::path& folder, const char* extension) {
    SourceFolders::Paths files;
    // A source folder need not have a subfolder for each kind.
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Sorting covers one subfolder; the lists built from several source folders keep the folders'
    // own order.
    std::ranges::sort(files);
    return files;
}

}  // namespace

SourceFolders::SourceFolders(const Paths& folders) {
    for (const fs::path& folder : folders) {
        if (!fs::is_directory(folder)) throw PackError("there is no folder " + folder.string());
        std::ranges::copy(filesUnder(folder / "layouts", ".xml"), std::back_inserter(layouts));
        std::ranges::copy(filesUnder(folder / "texts", ".po"), std::back_inserter(catalogues));
        // Kept as one list per folder, even an empty one, because a sound may replace that of an
        // earlier folder but not one of its own.
        sounds.push_back(filesUnder(folder / "sounds", ".sound"));
        if (fs::exists(folder / "palette.svg")) palettes.push_back(folder / "palette.svg");

        for (const fs::path& file : filesUnder(folder / "art", ".svg")) {
            // `art/room1/desk.svg` becomes `room1/desk`, the form that a picture's `src` uses
            // before its '#'.
            const std::string name = file.lexically_relative(folder / "art").replace_extension();
            const auto [first, isNew] = drawings.emplace(name, file);
            // Unlike sounds, drawings of one name clash even when they come from different
            // folders.
            if (!isNew) throw PackError({file}, "there is already a drawing " + first->second.string());
        }
    }
}

}  // namespace brindlemark
