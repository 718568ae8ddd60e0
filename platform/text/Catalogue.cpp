/*
 * Looks texts up by key with English as the fallback, and fills the `{name}` placeholders of a
 * text handed to it.
 */
#include "platform/text/Catalogue.h"

#include "platform/MissingError.h"

namespace brindlemark {

// Scans from left to right and never rescans an inserted value, so braces inside a value stay as
// they are. With `n` = 3, `{n} of {m}` becomes `3 of {m}`: an unknown name keeps its braces, and
// an unclosed `{` ends the scan with the rest copied unchanged.
std::string fillPlaceholders(std::string_view text, const TextValues& values) {
    std::string filled;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == text.npos) break;
        const auto value = values.find(text.substr(open + 1, close - open - 1));
        if (value == values.end()) {
            filled += text.substr(0, close + 1);
        } else {
            filled.append(text.substr(0, open)).append(value->second);
        }
        text.remove_prefix(close + 1);
    }
    return filled.append(text);
}

void Catalogue::set(const std::string& key, int language, std::string text) {
    entries_[key].at(language - 1) = std::move(text);
}

const std::string& Catalogue::text(std::string_view key, int language) const {
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) throw MissingError("text", key, "the catalogue");
    const Translations& texts = entry->second;
    // An empty text counts as untranslated, and a number outside 1 to 25 also gets English.
    const bool translated = isLanguage(language) && !texts[language - 1].empty();
    return texts[(translated ? language : kEnglish) - 1];
}

}  // namespace brindlemark
