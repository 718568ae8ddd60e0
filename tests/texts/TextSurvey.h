// Every text of the translated packages, with the box that it has to fit.
#pragma once

#include <string>
#include <vector>

#include "platform/package/Package.h"

namespace brindlemark {

struct PlacedText {
    TextArt art;
    /// How much its ancestors enlarge it, once they are at rest.
    float scale = 1;
    /// Its package, and the names down to it.
    std::string path;
};

struct TextSurvey {
    /// Opens the build's packages. Device is not among them: most of its dialogs stand in for a phone's, in
    /// English only.
    TextSurvey();

    std::vector<PackagePtr> packages;
    /// Those of all frames of all layouts, the item names that code puts on the name plates, and those of the
    /// device's dialogs that are the game's own.
    std::vector<PlacedText> texts;
};

}  // namespace brindlemark
