// A package's texts, by key, in every language.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "platform/text/Language.h"

namespace brindlemark {

/// What stands in for each `{name}` of a text.
using TextValues = std::map<std::string, std::string, std::less<>>;

std::string fillPlaceholders(std::string_view text, const TextValues& values);

class Catalogue {
public:
    /// One text in each language, English first; empty where it has not been translated.
    using Translations = std::array<std::string, kLanguageCount>;
    using Entries = std::map<std::string, Translations, std::less<>>;

    void set(const std::string& key, int language, std::string text);
    bool has(std::string_view key) const { return entries_.contains(key); }
    /// The text in that language, or else in English. A key that it lacks is an error.
    const std::string& text(std::string_view key, int language) const;
    const Entries& entries() const { return entries_; }

private:
    Entries entries_;
};

}  // namespace brindlemark
