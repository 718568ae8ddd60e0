/*
 * Reads the English catalogues first and the others after them, and puts their entries into one
 * Catalogue. English thereby defines the keys, and add() can refuse a key of another language at
 * once. Files of one language may repeat a key if their texts agree.
 */
#include "tools/packer/Texts.h"

#include <algorithm>

#include "tools/packer/PoFile.h"

namespace brindlemark {
namespace {

int languageOf(const std::filesystem::path& file) {
    const auto language = languageNumber(file.stem().string());
    if (!language) throw PackError({file}, "unknown language '" + file.stem().string() + "'");
    return *language;
}

void add(Catalogue& catalogue, int language, const PoEntry& entry) {
    const std::string key = "'" + entry.key + "'";
    const auto known = catalogue.entries().find(entry.key);
    // English must have a text for each key; in other languages an empty one is let through as not
    // translated yet.
    if (entry.text.empty() && language == kEnglish) throw PackError(entry.line, key + " has no text");
    if (known == catalogue.entries().end()) {
        if (language != kEnglish) throw PackError(entry.line, key + " is not in the English catalogue");
    } else if (const std::string& earlier = known->second[language - 1]; !earlier.empty()) {
        // An empty text never wipes out an earlier one, and a repeated text changes nothing.
        if (entry.text.empty() || entry.text == earlier) return;
        throw PackError(entry.line, key + " has another text already: \"" + earlier + "\"");
    }
    catalogue.set(entry.key, language, entry.text);
}

}  // namespace

Catalogue mergeCatalogues(std::vector<std::filesystem::path> files) {
    // Without this order, a translation read before its English file would be refused as unknown.
    // The test also runs languageOf() on each file, so a wrong file name is reported before any
    // catalogue is read.
    std::ranges::stable_partition(files, [](const auto& file) { return languageOf(file) == kEnglish; });
    Catalogue catalogue;
    for (const auto& file : files) {
        for (const PoEntry& entry : readPoFile(file)) add(catalogue, languageOf(file), entry);
    }
    return catalogue;
}

}  // namespace brindlemark
