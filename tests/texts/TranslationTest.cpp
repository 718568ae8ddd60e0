// Lays out every text of the game in a language. For one language: texts-tests --gtest_filter='*/german'
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/desktop/paint/Texts.h"
#include "platform/text/Catalogue.h"
#include "tests/texts/TextSurvey.h"

namespace brindlemark {
namespace {

constexpr float kSmallestReadable = 16;
/// As wide as any amount, level number or version that fills a placeholder.
constexpr const char* kLongValue = "88888";
/// Captions whose boxes are wide enough for every language, so that they read as large as their neighbours.
const std::set<std::string> kFullSizeKeys = {"title.earn", "menu.coins"};

/// Languages written in other letters than the Latin ones. A Latin word in them is English that was left
/// behind.
const std::set<std::string_view> kOtherScripts = {"ar", "el", "ru", "zh-CN", "zh-TW", "ja", "ko", "hi", "th"};
/// The names that every language writes in Latin letters.
const std::set<std::string> kLatinNames = {"Brindlemark", "TARVO", "e-mail"};

std::multiset<std::string> placeholdersOf(const std::string& text) {
    std::multiset<std::string> names;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        names.insert(text.substr(open + 1, text.find('}', open) - open - 1));
    }
    return names;
}

std::string sampleOf(const TextArt& art, int language) {
    const std::string& words = art.key.empty() ? art.value : art.catalogue->text(art.key, language);
    TextValues values;
    for (const std::string& name : placeholdersOf(words)) values[name] = kLongValue;
    return fillPlaceholders(words, values);
}

/// The first word of three Latin letters or more outside the placeholders, unless it is a name.
std::string strayLatinWord(const std::string& text) {
    const auto isLatin = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-'; };
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '{') {
            at = text.find('}', at) == text.npos ? text.size() : text.find('}', at) + 1;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && isLatin(text[end])) ++end;
        const std::string word = text.substr(at, end - at);
        if (word.size() >= 3 && !kLatinNames.contains(word)) return word;
        at = std::max(end, at + 1);
    }
    return {};
}

std::string wordingFault(const Catalogue::Translations& texts, int language) {
    const std::string &english = texts[kEnglish - 1], &translated = texts[language - 1];
    if (translated.empty()) return "is not translated";
    if (placeholdersOf(translated) != placeholdersOf(english))
        return "has other placeholders than: " + english;
    if (kOtherScripts.contains(languageInfo(language).tag)) {
        if (const std::string word = strayLatinWord(translated); !word.empty())
            return "keeps the English word \"" + word + "\": " + translated;
    }
    return {};
}

std::string fitFault(const PlacedText& text, int language) {
    const TextStyle& style = text.art.style;
    const std::string words = sampleOf(text.art, language);
    if (words.empty()) return {};
    const TextFit fit = fitText(style, words, language);
    if (fit.missingGlyphs > 0) return "has letters that no font has: " + words;
    const bool fullSize = !kFullSizeKeys.contains(text.art.key) || fit.size >= style.size;
    if (fit.fits && fullSize && std::round(fit.size * text.scale) >= kSmallestReadable) return {};
    const auto units = [&](float length) { return std::to_string(std::lround(length * text.scale)); };
    return (fit.fits ? "fits " : "overflows ") + units(style.w) + " x " + units(style.h) + " at size " +
           units(fit.size) + " of " + units(style.size) + " in " + text.path + ": " + words;
}

class TranslationTest : public testing::TestWithParam<int> {};

TEST_P(TranslationTest, EveryTextIsCompleteAndReadable) {
    const TextSurvey survey;
    std::map<std::string, std::string> faults;
    const auto note = [&](const std::string& subject, std::string fault) {
        if (!fault.empty()) faults.emplace(subject, std::move(fault));
    };

    for (const PackagePtr& package : survey.packages) {
        for (const auto& [key, texts] : package->catalogue->entries())
            note(key, wordingFault(texts, GetParam()));
    }
    for (const PlacedText& text : survey.texts) {
        const std::string& key = text.art.key;
        // Some of them come from a package whose catalogue is not surveyed whole.
        if (!key.empty())
            note(key, wordingFault(text.art.catalogue->entries().find(key)->second, GetParam()));
        if (key.empty() && GetParam() != kEnglish) continue;
        note(key.empty() ? text.path : key, fitFault(text, text.art.language.value_or(GetParam())));
    }

    std::string report;
    for (const auto& [subject, fault] : faults) report += "\n" + subject + " " + fault;
    EXPECT_TRUE(faults.empty()) << report;
}

std::string nameOf(const testing::TestParamInfo<int>& language) {
    return std::string(languageInfo(language.param).name);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationTest, testing::Range(kEnglish, kLanguageCount + 1), nameOf);

TEST(CatalogueTest, EveryKeyIsShownSomewhere) {
    const TextSurvey survey;
    std::set<std::string> unused;
    for (const PackagePtr& package : survey.packages) {
        for (const auto& [key, texts] : package->catalogue->entries()) unused.insert(key);
    }
    ASSERT_FALSE(unused.empty());
    // These make up the feedback e-mail.
    std::erase_if(unused, [](const std::string& key) { return key.starts_with("mail."); });
    for (const PlacedText& text : survey.texts) unused.erase(text.art.key);
    EXPECT_THAT(unused, testing::IsEmpty());
}

TEST(CatalogueTest, TheHudAndTheExitPanelPutThePercentSignAlike) {
    const TextSurvey survey;
    const auto texts = [&](std::string_view package, const std::string& key) {
        const auto found =
            std::ranges::find(survey.packages, package, [](const PackagePtr& p) { return p->name; });
        return found == survey.packages.end() ? Catalogue::Translations{}
                                              : (*found)->catalogue->entries().at(key);
    };
    EXPECT_EQ(texts("RandomUI", "hud.percent"), texts("Shell", "exit.percent"));
}

}  // namespace
}  // namespace brindlemark
