/*
 * Encodes by copying a value into a tree of the JSON library and dumping that as text. Decoding
 * builds no such tree: the parser reports each piece to ValueBuilder, which puts it straight into
 * lists and maps. A callback that returns false stops the parser, and the partial result is
 * dropped.
 */
#include "platform/record/Json.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/record/Limits.h"

namespace brindlemark {
namespace {

using Json = nlohmann::json;

// Up to here a double holds every whole number exactly.
constexpr double kMaxExactInteger = 0x1p53;

Json numberToJson(double number) {
    // Whole numbers go out as integers, so 3.0 is written as 3. NaN fails the first test and
    // infinity the second; both stay doubles, which dump() writes as null.
    const bool whole = std::trunc(number) == number && std::abs(number) <= kMaxExactInteger;
    return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
}

// `open` holds the lists and maps that `value` stands in.
Json toJson(const Value& value, std::set<const void*>& open) {
    if (const auto truth = value.asBool()) return *truth;
    if (const auto number = value.asNumber()) return numberToJson(*number);
    if (const auto text = value.asText()) return *text;

    Json json;
    if (const auto list = value.asList(); list && open.insert(list->identity()).second) {
        json = Json::array();
        for (const Value& element : *list) json.push_back(toJson(element, open));
        // Taken out again, so that a list standing in two places is written in full at both.
        open.erase(list->identity());
    } else if (const auto map = value.asMap(); map && open.insert(map->identity()).second) {
        json = Json::object();
        for (const auto& [key, member] : *map) json[key] = toJson(member, open);
        open.erase(map->identity());
    }
    return json;
}

// Builds the value while it is parsed, so that input beyond the limits is refused before it is in memory.
class ValueBuilder : public Json::json_sax_t {
public:
    const Value& result() const { return result_; }

    bool null() override { return add({}); }
    bool boolean(bool truth) override { return add(truth); }
    bool number_integer(std::int64_t number) override { return add(number); }
    bool number_unsigned(std::uint64_t number) override { return add(number); }
    bool number_float(double number, const std::string&) override { return add(number); }
    bool string(std::string& text) override { return addWeight(text.size()) && add(text); }
    bool binary(Json::binary_t&) override { return false; }
    bool start_array(std::size_t) override { return open(List()); }
    bool end_array() override { return close(); }
    bool start_object(std::size_t) override { return open(Map()); }
    bool end_object() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

    bool key(std::string& text) override {
        key_ = text;
        return addWeight(text.size());
    }

private:
    // asList() and asMap() give handles, so what is added lands in the container that already
    // stands in its parent.
    bool add(const Value& value) {
        if (open_.empty()) {
            result_ = value;
        } else if (auto list = open_.back().asList()) {
            list->push(value);
        } else {
            open_.back().asMap()->set(key_, value);
        }
        return addWeight(kValueWeight);
    }

    bool open(const Value& container) {
        // The container is put under key_ in its parent before its own keys overwrite key_, so one
        // key serves all levels. With 64 containers open, the next is refused.
        if (open_.size() >= kMaxRecordDepth || !add(container)) return false;
        open_.push_back(container);
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    // {"a":"bc"} weighs 35: 16 for the map, 1 for the key, and 2 + 16 for the text.
    bool addWeight(std::size_t weight) { return (weight_ += weight) <= kMaxRecordWeight; }

    Value result_;
    std::vector<Value> open_;
    std::string key_;
    std::size_t weight_ = 0;
};

}  // namespace

std::string encodeJson(const Value& value) {
    constexpr int kCompact = -1;
    std::set<const void*> open;
    // The library's default handler would throw on text that is not UTF-8.
    return toJson(value, open).dump(kCompact, ' ', false, Json::error_handler_t::replace);
}

std::optional<Value> decodeJson(std::string_view text) {
    ValueBuilder builder;
    if (!Json::sax_parse(text, &builder)) return std::nullopt;
    return builder.result();
}

}  // namespace brindlemark
