// The dynamic values that saved records are made of: null, Boolean, number, text, List and Map.
// List and Map are handles: their copies share one content, so a field and the record that it was put into
// stay the same object. The three classes contain one another, which is why they share a header.
#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace brindlemark {

class Value;

// An ordered sequence, counted from 0.
class List {
public:
    List();
    // Beware that `List{other}` is a list holding `other`; `List(other)` is a second handle to it.
    List(std::initializer_list<Value> values);
    // There is no move, so a handle is never left without content.
    List(const List&) = default;
    List& operator=(const List&) = default;

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    // Null when `index` is out of range.
    Value at(std::size_t index) const;
    bool contains(const Value& value) const;

    // Grows the list with nulls as far as needed.
    void set(std::size_t index, Value value);
    void push(Value value);
    // Closes the gap. Does nothing when `index` is out of range.
    void erase(std::size_t index);

    // A new list of the same elements. Lists and maps among them stay shared.
    List copy() const;
    // Equal for exactly those handles that share their content.
    const void* identity() const { return values_.get(); }
    bool sameAs(const List& other) const { return identity() == other.identity(); }
    // Compares content.
    bool operator==(const List& other) const;

    const Value* begin() const;
    const Value* end() const;

private:
    std::shared_ptr<std::vector<Value>> values_;
};

// Values by text key. Iteration gives (key, value) pairs in the order of the keys.
class Map {
public:
    Map();
    Map(std::initializer_list<std::pair<const std::string, Value>> entries);
    // There is no move, so a handle is never left without content.
    Map(const Map&) = default;
    Map& operator=(const Map&) = default;

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    // True also for a key that holds null.
    bool has(std::string_view key) const;
    // Null when the key is absent.
    Value get(std::string_view key) const;

    void set(std::string_view key, Value value);
    void erase(std::string_view key);

    // A new map of the same entries. Lists and maps among them stay shared.
    Map copy() const;
    // Equal for exactly those handles that share their content.
    const void* identity() const { return entries_.get(); }
    bool sameAs(const Map& other) const { return identity() == other.identity(); }
    // Compares content.
    bool operator==(const Map& other) const;

    auto begin() const;
    auto end() const;

private:
    using Entries = std::map<std::string, Value, std::less<>>;
    std::shared_ptr<Entries> entries_;
};

class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    // A template, so that no stray pointer turns into a Boolean.
    template <std::same_as<bool> Boolean>
    Value(Boolean truth) : content_(truth) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) Value(Integer number) : content_(static_cast<double>(number)) {}
    Value(double number) : content_(number) {}
    Value(std::string text) : content_(std::move(text)) {}
    Value(std::string_view text) : content_(std::string(text)) {}
    Value(const char* text) : content_(std::string(text)) {}
    Value(const List& list) : content_(list) {}
    Value(const Map& map) : content_(map) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(content_); }

    // Each reader gives nothing for a value of another kind. Integers and doubles are one kind, as a
    // stored number may come back as either.
    std::optional<bool> asBool() const;
    // Truncates toward zero. Nothing for a number that is not finite or does not fit.
    std::optional<int> asInt() const;
    std::optional<double> asNumber() const;
    std::optional<std::string> asText() const;
    std::optional<List> asList() const;
    std::optional<Map> asMap() const;

    // Compares content; 1 equals 1.0.
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, double, std::string, List, Map> content_;
};

inline auto Map::begin() const {
    return entries_->cbegin();
}

inline auto Map::end() const {
    return entries_->cend();
}

}  // namespace brindlemark
