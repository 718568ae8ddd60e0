/*
 * Implements List and Map as handles to content held by a shared pointer, and Value as a variant
 * over the six kinds. Changes go through the pointer, so every handle to that content sees them.
 * Reading gives copies, and a missing index or key reads as null.
 */
#include "platform/record/Value.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brindlemark {
namespace {

// The result is a copy. For text that is independent of the value, but for a List or Map it is
// another handle, through which the stored content can be changed.
template <typename Kind, typename Content>
std::optional<Kind> holding(const Content& content) {
    if (const Kind* held = std::get_if<Kind>(&content)) return *held;
    return std::nullopt;
}

}  // namespace

List::List() : values_(std::make_shared<std::vector<Value>>()) {}

List::List(std::initializer_list<Value> values) : values_(std::make_shared<std::vector<Value>>(values)) {}

std::size_t List::size() const {
    return values_->size();
}

Value List::at(std::size_t index) const {
    return index < size() ? (*values_)[index] : Value();
}

bool List::contains(const Value& value) const {
    return std::find(begin(), end(), value) != end();
}

// With two elements, set(4, v) appends three nulls and replaces the last, which makes the size 5.
// `value` is a copy, so it may come from this list, whose growth can move the elements.
void List::set(std::size_t index, Value value) {
    while (size() <= index) values_->emplace_back();
    (*values_)[index] = std::move(value);
}

void List::push(Value value) {
    values_->push_back(std::move(value));
}

void List::erase(std::size_t index) {
    if (index < size()) values_->erase(values_->begin() + static_cast<std::ptrdiff_t>(index));
}

List List::copy() const {
    // The content is assigned, not the handle, which would only share it.
    List fresh;
    *fresh.values_ = *values_;
    return fresh;
}

bool List::operator==(const List& other) const {
    // A list equals itself without a walk through its elements, even when it holds NaN; its copy()
    // would then be unequal.
    return sameAs(other) || *values_ == *other.values_;
}

// The pointers hold only until the list grows or shrinks.
const Value* List::begin() const {
    return values_->data();
}

const Value* List::end() const {
    return begin() + size();
}

Map::Map() : entries_(std::make_shared<Entries>()) {}

Map::Map(std::initializer_list<std::pair<const std::string, Value>> entries)
    : entries_(std::make_shared<Entries>(entries)) {}

std::size_t Map::size() const {
    return entries_->size();
}

bool Map::has(std::string_view key) const {
    return entries_->contains(key);
}

Value Map::get(std::string_view key) const {
    const auto found = entries_->find(key);
    return found == entries_->end() ? Value() : found->second;
}

void Map::set(std::string_view key, Value value) {
    entries_->insert_or_assign(std::string(key), std::move(value));
}

void Map::erase(std::string_view key) {
    entries_->erase(std::string(key));
}

Map Map::copy() const {
    Map fresh;
    *fresh.entries_ = *entries_;
    return fresh;
}

bool Map::operator==(const Map& other) const {
    return sameAs(other) || *entries_ == *other.entries_;
}

std::optional<bool> Value::asBool() const {
    return holding<bool>(content_);
}

std::optional<int> Value::asInt() const {
    // Anything but a number becomes NaN, which fails both comparisons. The range is tested first
    // because the cast is undefined outside it. -2.9 gives -2, and 3e9 gives nothing.
    const double whole = std::trunc(asNumber().value_or(std::nan("")));
    const bool fits = whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
    if (!fits) return std::nullopt;
    return static_cast<int>(whole);
}

std::optional<double> Value::asNumber() const {
    return holding<double>(content_);
}

std::optional<std::string> Value::asText() const {
    return holding<std::string>(content_);
}

std::optional<List> Value::asList() const {
    return holding<List>(content_);
}

std::optional<Map> Value::asMap() const {
    return holding<Map>(content_);
}

// The variant compares the kinds first, so true differs from 1.
bool Value::operator==(const Value& other) const {
    return content_ == other.content_;
}

}  // namespace brindlemark
