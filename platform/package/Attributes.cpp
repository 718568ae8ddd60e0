/*
 * Reads the attributes of one XML element as typed values, and records the first mistake instead
 * of stopping at it. The number and colour readers fetch their text through one method, which also
 * notes that the attribute was asked for. For them an absent or empty attribute is no mistake, so
 * a mandatory one has to be named to require(). refuseOthers() belongs after all the reads,
 * because it reports whatever nobody has asked for by then.
 */
#include "platform/package/Attributes.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace brindlemark {
namespace {

std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        // Without another blank, find gives npos and min cuts it to the rest of the text. A length
        // of 0 means a leading blank, and one character is dropped so that the loop moves on: "4
        // 5" gives "4" and "5".
        const auto length = std::min(text.find(' '), text.size());
        if (length > 0) words.push_back(text.substr(0, length));
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return words;
}

template <class T, class... Base>
std::optional<T> parse(std::string_view text, Base... base) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // The whole text must be used up: "12px" stops at the "p" and gives nothing, as does an empty
    // text.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<Color> parseColor(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#rrggbb").size())) {
        return std::nullopt;
    }
    const auto digits = parse<std::uint32_t>(text.substr(1), 16);
    if (!digits) return std::nullopt;
    // For "#11223380" the shift leaves 0x112233 as the colour, and the low byte 0x80 becomes the
    // alpha.
    Color color = Color::rgb(hasAlpha ? *digits >> 8 : *digits);
    if (hasAlpha) color.a = *digits & 0xff;
    return color;
}

}  // namespace

std::string Attributes::text(const char* name) {
    const pugi::xml_attribute attribute = element_.attribute(name);
    if (attribute) asked_.emplace_back(name);
    return attribute.value();
}

std::vector<float> Attributes::numbers(const char* name, std::size_t count) {
    const std::string given = text(name);
    std::vector<float> values;
    // A word that is no number becomes NAN, so one test catches it together with a written "inf"
    // or "nan", which from_chars accepts.
    for (const auto word : wordsOf(given)) values.push_back(parse<float>(word).value_or(NAN));
    const bool finite = std::ranges::all_of(values, [](float value) { return std::isfinite(value); });
    // An empty text passes as no values. For a point, "3 4 5" has one number too many, so it is
    // recorded as a mistake and nothing is returned.
    if (given.empty() || (finite && values.size() == count)) return values;
    failValue(name, count == 1 ? "a number" : std::to_string(count) + " numbers");
    return {};
}

std::optional<float> Attributes::number(const char* name) {
    const auto values = numbers(name, 1);
    return values.empty() ? std::nullopt : std::optional(values[0]);
}

std::optional<int> Attributes::integer(const char* name) {
    const std::string given = text(name);
    const auto value = parse<int>(given);
    if (!value && !given.empty()) failValue(name, "a whole number");
    return value;
}

std::optional<float> Attributes::length(const char* name) {
    const auto value = number(name);
    // A negative length is recorded as a mistake but still returned.
    if (value.value_or(0) < 0) failValue(name, "0 or more");
    return value;
}

std::optional<Point> Attributes::point(const char* name) {
    const auto values = numbers(name, 2);
    return values.empty() ? std::nullopt : std::optional(Point{values[0], values[1]});
}

std::optional<Rect> Attributes::rect(const char* name) {
    const auto values = numbers(name, 4);
    return values.empty() ? std::nullopt : std::optional(Rect{values[0], values[1], values[2], values[3]});
}

std::vector<Color> Attributes::colors(const char* name) {
    const std::string given = text(name);
    std::vector<Color> values;
    for (const auto word : wordsOf(given)) {
        const auto value = parseColor(word);
        if (!value) failValue(name, "a colour, #rrggbb or #rrggbbaa");
        // A default colour stands in for a bad one, so the list keeps one entry for each word.
        values.push_back(value.value_or(Color{}));
    }
    return values;
}

std::optional<Color> Attributes::color(const char* name) {
    const auto values = colors(name);
    if (values.size() > 1) failValue(name, "a single colour");
    return values.empty() ? std::nullopt : std::optional(values[0]);
}

// 1 and 0 are what a layout's comparisons give.
bool Attributes::flag(const char* name, bool fallback) {
    return choice(name, fallback, {{"true", true}, {"false", false}, {"1", true}, {"0", false}});
}

void Attributes::require(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // An empty value counts as missing.
        if (text(name).empty()) fail(std::string("<") + element_.name() + "> needs '" + name + "'");
    }
}

void Attributes::refuseOthers() {
    for (const pugi::xml_attribute attribute : element_.attributes()) {
        if (std::ranges::count(asked_, std::string_view(attribute.name()))) continue;
        fail(std::string("unknown attribute '") + attribute.name() + "' of <" + element_.name() + ">");
    }
}

void Attributes::fail(std::string message) {
    // Later mistakes are dropped. The element's offset in the source is kept with the message.
    if (!firstMistake_) firstMistake_ = {element_.offset_debug(), std::move(message)};
}

void Attributes::failValue(const char* name, const std::string& expected) {
    // Reading the text again may note the name twice, which does not matter, since refuseOthers()
    // only checks that it is there.
    fail(std::string(name) + "=\"" + text(name) + "\" must be " + expected);
}

}  // namespace brindlemark
