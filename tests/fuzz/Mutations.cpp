/*
 * Decodes an input into a record or an XML tree, changes it in one to six random places and writes
 * it out again, so that the result gets past a parser and tries the code behind it. AMF 3 and JSON
 * share one path, as both decode to a Value. An input that does not decode has its bytes changed
 * instead. The choices come from the caller's dice, so a run can be repeated.
 */
#include "tests/fuzz/Mutations.h"

#include <array>
#include <climits>
#include <cmath>
#include <pugixml.hpp>

#include "platform/record/Amf3.h"
#include "platform/record/Json.h"
#include "tools/packer/XmlText.h"

namespace brindlemark {
namespace {

constexpr std::size_t kMostChanges = 6;
constexpr std::size_t kLongestCut = 16;

// The array's type is deduced, which needs entries of one type: hence the factor 1.0 on the
// integer limits and the double around NAN, a float.
constexpr std::array kAwkwardNumbers{-1.0,           0.5,      51.0,       101.0,         1e9,
                                     1e18,           1e308,    -1e308,     1.0 * INT_MAX, 1.0 * INT_MIN,
                                     1.0 * UINT_MAX, HUGE_VAL, double{NAN}};
constexpr std::array kAwkwardTexts{"",           "0",
                                   "1",          "2",
                                   "-1",         "0.5",
                                   "99",         "1e38",
                                   "-1e38",      "1e308",
                                   "1e-45",      "nan",
                                   "2147483647", "-2147483648",
                                   "4294967296", "YES",
                                   "true",       "arabic",
                                   "{level}",    "\xff\xfe",
                                   "../x",       "file:///etc/passwd",
                                   "0 0 0 0",    "1e38 1e38 1e38 1e38"};

std::size_t someChanges(Dice& dice) {
    return 1 + below(kMostChanges, dice);
}

// Case 2 calls this twice more and case 3 once. Over eight equal cases that is 3/8 of a call on
// average, so the nesting soon ends.
Value awkwardValue(Dice& dice) {
    switch (below(8, dice)) {
        case 0:
            return below(2, dice) == 0;
        case 1:
            return oneOf(kAwkwardTexts, dice);
        case 2:
            return List{awkwardValue(dice), awkwardValue(dice)};
        case 3:
            return Map{{"Game1", awkwardValue(dice)}};
        case 4:
        case 5:
            return below(20, dice);
        default:
            return oneOf(kAwkwardNumbers, dice);
    }
}

/// Something else in place of `value`, or `value` with a change somewhere inside.
Value changed(const Value& value, Dice& dice) {
    const bool goesInside = below(16, dice) != 0;
    if (auto map = value.asMap(); map && !map->empty() && goesInside) {
        // Key and entry are taken before the map is changed, as the erase below removes the very
        // entry they come from.
        const auto [key, entry] = *std::next(map->begin(), static_cast<long>(below(map->size(), dice)));
        below(16, dice) == 0 && !entry.asMap() ? map->erase(key) : map->set(key, changed(entry, dice));
        return value;
    }
    if (auto list = value.asList(); list && goesInside) {
        // The index may be one past the last entry, 3 in a list of three. This also gives an empty
        // list a place to change, so it needs no check as the map does.
        const std::size_t index = below(list->size() + 1, dice);
        list->set(index, changed(list->at(index), dice));
        return value;
    }
    if (const auto truth = value.asBool(); truth && goesInside) return !*truth;
    return awkwardValue(dice);
}

Value reshaped(Value record, Dice& dice) {
    for (auto left = someChanges(dice); left > 0; --left) record = changed(record, dice);
    return record;
}

void changeXml(pugi::xml_document& document, Dice& dice) {
    // Selects what lies below the root element, and the attributes of all elements. The root
    // itself is not among them, so it is never removed.
    const pugi::xpath_node_set places = document.select_nodes("/*//node() | //@*");
    if (places.empty()) return;
    // The second pick only says where a copy goes. Its parent is an element even if the pick is a
    // text or an attribute, so it can take the copy.
    const pugi::xpath_node place = oneOf(places, dice), other = oneOf(places, dice);
    pugi::xml_node node = place.node();
    if (place.attribute() && below(4, dice) == 0) {
        // The element may already have an attribute of that name; put in front, the copy is the
        // one a lookup by name finds first.
        other.parent().prepend_copy(place.attribute());
    } else if (place.attribute()) {
        place.attribute().set_value(oneOf(kAwkwardTexts, dice));
    } else if (node.type() == pugi::node_pcdata) {
        node.set_value(oneOf(kAwkwardTexts, dice));
    } else if (below(3, dice) == 0) {
        node.parent().remove_child(node);
    } else {
        other.parent().append_copy(node);
    }
}

}  // namespace

std::string garble(std::string input, Dice& dice) {
    for (auto left = someChanges(dice); left > 0 && !input.empty(); --left) {
        // The length may reach past the end, where erase and substr stop: at 95 in 100 bytes, 16
        // becomes 5.
        const std::size_t at = below(input.size(), dice), length = 1 + below(kLongestCut, dice);
        switch (below(4, dice)) {
            case 0:
                input.erase(at, length);
                break;
            case 1:
                input.insert(below(input.size(), dice), input.substr(at, length));
                break;
            default:
                input[at] = static_cast<char>(dice());
        }
    }
    return input;
}

std::string reshapeAmf3(const std::string& input, Dice& dice) {
    const auto record = decodeAmf3(toBytes(input));
    return record ? toText(encodeAmf3(reshaped(*record, dice))) : garble(input, dice);
}

std::string reshapeJson(const std::string& input, Dice& dice) {
    const auto record = decodeJson(input);
    return record ? encodeJson(reshaped(*record, dice)) : garble(input, dice);
}

std::string reshapeXml(const std::string& input, Dice& dice) {
    pugi::xml_document document;
    if (!document.load_buffer(input.data(), input.size())) return garble(input, dice);
    for (auto left = someChanges(dice); left > 0; --left) changeXml(document, dice);
    return xmlText(document);
}

}  // namespace brindlemark
