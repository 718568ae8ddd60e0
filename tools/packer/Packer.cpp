/*
 * Gathers the sources, checks the layout, prepares pictures and sounds on several threads, and
 * collects the results in a map from file name to content. Pictures and SoundRecipes start without
 * bitmaps and sound data; their jobs fill them in place, so Contents may read them only once
 * runInParallel has returned. Contents stores a file and its manifest entry together. The layout
 * and the module join the map afterwards, with no manifest entry.
 */
#include "tools/packer/Packer.h"

#include <algorithm>

#include "platform/package/Package.h"
#include "platform/package/PackageFormat.h"
#include "tools/packer/AssetCache.h"
#include "tools/packer/Files.h"
#include "tools/packer/FlatLayout.h"
#include "tools/packer/Parallel.h"
#include "tools/packer/Pictures.h"
#include "tools/packer/SoundRecipes.h"
#include "tools/packer/SourceFolders.h"
#include "tools/packer/Texts.h"
#include "tools/packer/XmlText.h"

namespace brindlemark {
namespace {

std::string rectText(const Rect& rect) {
    using std::to_string;
    return to_string(rect.x) + " " + to_string(rect.y) + " " + to_string(rect.w) + " " + to_string(rect.h);
}

// The files, and the manifest that lists them.
class Contents {
public:
    explicit Contents(const std::string& name) : root_(manifest_.append_child("package")) {
        root_.append_attribute("name") = name.c_str();
        root_.append_attribute("contract") = kContractVersion;
    }

    void addPictures(const Pictures& pictures) {
        for (int number = 1; const auto& [name, picture] : pictures.all()) {
            // The number follows the order of the sorted map, so a picture such as
            // `room1/desk#lamp` may become `pictures/1.webp`; the manifest ties the two together.
            const std::string file = "pictures/" + std::to_string(number++) + ".webp";
            pugi::xml_node entry = add("picture", name, file, toText(picture->webp));
            entry.append_attribute("bounds") = rectText(picture->bounds).c_str();
            entry.append_attribute("painted") = rectText(picture->painted).c_str();
        }
    }

    void addSounds(const SoundRecipes& sounds) {
        for (int number = 1; const auto& [name, sound] : sounds.all()) {
            add("sound", name, "sounds/" + std::to_string(number++) + ".ogg", sound.ogg);
        }
    }

    void addTexts(const Catalogue& catalogue, int language) {
        pugi::xml_document document;
        pugi::xml_node texts = document.append_child("texts");
        for (const auto& [key, translations] : catalogue.entries()) {
            // Languages count from 1, their translations from 0. An untranslated key is left out,
            // and a language without a single text gets neither a file nor an entry.
            if (translations[language - 1].empty()) continue;
            pugi::xml_node text = texts.append_child("text");
            text.append_attribute("key") = key.c_str();
            text.append_attribute("value") = translations[language - 1].c_str();
        }
        const std::string name(languageInfo(language).name);
        if (texts.first_child()) add("texts", name, "texts/" + name + ".xml", xmlText(texts));
    }

    ZipFiles finish() {
        // Written out last, when the manifest has all its entries. The files are then moved out,
        // so finish() is for one call only.
        files_[kManifestFile] = xmlText(root_);
        return std::move(files_);
    }

private:
    // The node returned is a handle into `manifest_`, so attributes that the caller adds to it
    // land in the manifest.
    pugi::xml_node add(const char* kind, const std::string& name, const std::string& file,
                       std::string content) {
        files_[file] = std::move(content);
        pugi::xml_node entry = root_.append_child(kind);
        entry.append_attribute("name") = name.c_str();
        entry.append_attribute("file") = file.c_str();
        return entry;
    }

    // Must stand before `root_`, whose initialiser appends to it.
    pugi::xml_document manifest_;
    pugi::xml_node root_;
    ZipFiles files_;
};

}  // namespace

ZipFiles packFiles(const PackOrder& order) {
    const SourceFolders sources(order.folders);
    const auto catalogue = std::make_shared<const Catalogue>(mergeCatalogues(sources.catalogues));
    const FlatLayout layout(sources.layouts);
    Pictures pictures(layout, sources);
    SoundRecipes sounds(sources.sounds);

    // Mistakes are looked for before the slow work starts.
    Package trial{.pictures = {pictures.all().begin(), pictures.all().end()}, .catalogue = catalogue};
    // The trial shares the Picture objects, which have no bitmap yet and, even for one element of
    // a drawing, the bounds of the whole drawing.
    layout.check(trial);

    const AssetCache cache(order.cache);
    // The jobs refer to `cache`, `sounds` and `pictures`, so these must stay in place until
    // runInParallel returns.
    auto jobs = sounds.synthesisingJobs(cache);
    std::ranges::move(pictures.rasterisingJobs(cache), std::back_inserter(jobs));
    runInParallel(jobs);

    Contents contents(order.name);
    contents.addPictures(pictures);
    contents.addSounds(sounds);
    for (int language = 1; language <= kLanguageCount; ++language) contents.addTexts(*catalogue, language);
    ZipFiles files = contents.finish();
    files[kLayoutFile] = layout.xml();
    if (!order.module.empty()) files[kModuleFile] = readFile(order.module);
    return files;
}

}  // namespace brindlemark
