#include "tests/texts/TextSurvey.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/Folders.h"
#include "tests/support/TestPlatform.h"

namespace brindlemark {
namespace {

namespace fs = std::filesystem;

/// An element that grows, shrinks or pulses is at rest where it is nearest its own size.
float restingScale(const Layout& layout) {
    // With scaleY keys 0, 1.2 and 1 the result is 1; with 0.8 and 1.3 it is 0.8, which is 0.2 away
    // from full size against 0.3. A track needs at least one key. Without a track the pose
    // decides, and a mirrored one counts by its size.
    const auto track = std::ranges::find(layout.tracks, &Pose::scaleY, &Track::property);
    if (track == layout.tracks.end()) return std::abs(layout.pose.scaleY);
    return std::ranges::min(track->keys, {}, [](const Track::Key& key) { return std::abs(key.value - 1); })
        .value;
}

void collect(const Layout& layout, float scale, std::string path, std::vector<PlacedText>& texts) {
    // Scales multiply from the root down, so a child at 2 inside a parent at 0.5 comes out at 1.
    scale *= restingScale(layout);
    // A layout without a name adds nothing to the path, but its scale still counts.
    if (!layout.name.empty()) path += "." + layout.name;
    if (const auto* art = std::get_if<TextArt>(&layout.art)) texts.push_back({*art, scale, path});
    for (const Layout& child : layout.children) collect(child, scale, path, texts);
}

std::string codeOfLevels() {
    std::ostringstream code;
    for (const auto& file : fs::recursive_directory_iterator(sourceFolder() + "/levels")) {
        const fs::path extension = file.path().extension();
        if (extension == ".cpp" || extension == ".h") code << std::ifstream(file.path()).rdbuf();
    }
    return code.str();
}

bool isNamePlate(const PlacedText& text) {
    return text.path.ends_with(".txtObject") || text.path.ends_with(".txtObject1");
}

/// The only keys that a level's code names are those of its items.
std::vector<PlacedText> itemNames(const TextSurvey& survey) {
    const std::string code = codeOfLevels();
    std::vector<PlacedText> names;
    for (const PackagePtr& package : survey.packages) {
        for (const auto& [key, translations] : package->catalogue->entries()) {
            // The quotes make this match a whole literal: the key item.key is not found in
            // "item.keyRing".
            if (code.find('"' + key + '"') == code.npos) continue;
            for (const PlacedText& plate : survey.texts) {
                if (!isNamePlate(plate)) continue;
                // Any item may appear on any plate, so each key is paired with each one: 3 keys
                // and 2 plates give 6 texts. The copy keeps the plate's style, scale and path, and
                // takes only the words from the item.
                names.push_back(plate);
                names.back().art.key = key;
                names.back().art.catalogue = package->catalogue;
            }
        }
    }
    return names;
}

/// The dialogs that stand in for a phone's services carry this mark, and speak English only.
bool standsIn(const std::vector<PlacedText>& dialog) {
    return std::ranges::any_of(dialog, [](const PlacedText& text) { return text.art.key == "standIn.tag"; });
}

/// What the device says on the game's behalf, such as that a share is on the clipboard.
void collectGameWords(const Package& device, std::vector<PlacedText>& texts) {
    for (const auto& [name, layout] : device.symbols) {
        // Each dialog is collected on its own first, because a single mark anywhere in it rules
        // out all of its texts.
        std::vector<PlacedText> dialog;
        collect(*layout, 1, device.name + ":" + name, dialog);
        if (!standsIn(dialog)) std::ranges::move(dialog, std::back_inserter(texts));
    }
}

}  // namespace

TextSurvey::TextSurvey() {
    PackagePtr device;
    for (const char* folder : {"/packages", "/content/android_assets1"}) {
        TestPlatform platform({.packageFolder = buildFolder() + folder});
        for (const fs::path& file : fs::directory_iterator(buildFolder() + folder)) {
            if (file.extension() != kPackageExtension) continue;
            PackagePtr opened = platform.loadPackage(file.stem(), Code::Allowed);
            if (!opened) continue;
            if (file.stem() == "Device") {
                device = opened;
            } else {
                packages.push_back(opened);
            }
        }
    }
    for (const PackagePtr& package : packages) {
        for (const auto& [name, layout] : package->symbols)
            collect(*layout, 1, package->name + ":" + name, texts);
    }
    if (device) collectGameWords(*device, texts);
    // The names come back in a vector of their own, so `texts` does not grow while itemNames() is
    // looping over it.
    std::ranges::move(itemNames(*this), std::back_inserter(texts));
}

}  // namespace brindlemark
