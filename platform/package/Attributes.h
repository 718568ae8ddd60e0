// Reads the attributes of one element of a package's XML. A bad value is noted and read as the default, so
// that a reader can go straight on and ask for the first mistake at the end. An empty value counts as none.
#pragma once

#include <initializer_list>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/Art.h"
#include "platform/package/XmlMistake.h"

namespace brindlemark {

class Attributes {
public:
    Attributes(pugi::xml_node element, std::optional<XmlMistake>& firstMistake)
        : element_(element), firstMistake_(firstMistake) {}

    std::string text(const char* name);
    std::optional<float> number(const char* name);
    std::optional<int> integer(const char* name);
    /// A number that is not negative.
    std::optional<float> length(const char* name);
    std::optional<Point> point(const char* name);
    std::optional<Rect> rect(const char* name);
    std::optional<Color> color(const char* name);
    std::vector<Color> colors(const char* name);
    bool flag(const char* name, bool fallback);

    template <class T>
    T choice(const char* name, T fallback, std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::string given = text(name);
        std::string words;
        for (const auto& [word, value] : choices) {
            if (word == given) return value;
            words.append(words.empty() ? "one of " : ", ").append(word);
        }
        if (!given.empty()) failValue(name, words);
        return fallback;
    }

    void require(std::initializer_list<const char*> names);
    /// Notes a mistake for any attribute that nobody has asked for.
    void refuseOthers();
    void fail(std::string message);
    void failValue(const char* name, const std::string& expected);

private:
    /// Empty, or exactly `count` of them.
    std::vector<float> numbers(const char* name, std::size_t count);

    pugi::xml_node element_;
    std::optional<XmlMistake>& firstMistake_;
    std::vector<std::string_view> asked_;
};

}  // namespace brindlemark
