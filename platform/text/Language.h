// The 25 languages. A language's number counts from 1, and its name labels its frame in a localised text.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace brindlemark {

struct LanguageInfo {
    std::string_view name;
    std::string_view tag;  ///< BCP 47, for choosing fonts and line breaks
};

inline constexpr int kEnglish = 1;
inline constexpr int kLanguageCount = 25;
inline constexpr std::array<LanguageInfo, kLanguageCount> kLanguages{{
    {"english", "en"},   {"arabic", "ar"},   {"french", "fr"},      {"german", "de"},
    {"greek", "el"},     {"italian", "it"},  {"polish", "pl"},      {"portuguese", "pt"},
    {"russian", "ru"},   {"turkish", "tr"},  {"chineses", "zh-CN"}, {"chineseT", "zh-TW"},
    {"danish", "da"},    {"japanese", "ja"}, {"korean", "ko"},      {"malay", "ms"},
    {"spanish", "es"},   {"swedish", "sv"},  {"vietnamese", "vi"},  {"dutch", "nl"},
    {"czech", "cs"},     {"hindi", "hi"},    {"thailand", "th"},    {"hungarian", "hu"},
    {"indonesia", "id"},
}};

constexpr bool isLanguage(int number) {
    return number >= 1 && number <= kLanguageCount;
}

/// The language of that number; English for a number that names none.
constexpr const LanguageInfo& languageInfo(int number) {
    return kLanguages[(isLanguage(number) ? number : kEnglish) - 1];
}

constexpr bool readsFromTheRight(int number) {
    return languageInfo(number).name == "arabic";
}

constexpr std::optional<int> languageNumber(std::string_view name) {
    for (int number = 1; number <= kLanguageCount; ++number) {
        if (languageInfo(number).name == name) return number;
    }
    return std::nullopt;
}

}  // namespace brindlemark
