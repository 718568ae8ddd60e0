/*
 * Turns loosely typed stored values into typed fields, and keeps changed lists and maps in step
 * with the main record. A restore calls the convertStored overload for the field's type, which
 * leaves the field alone when the value does not fit, as with the null of a missing key. The list
 * and mark classes edit their content first and then put it into the record in memory.
 */
#include "shell/saved/Saved.h"

#include <array>
#include <charconv>
#include <cmath>
#include <set>

#include "shell/Decimal.h"
#include "shell/Levels.h"

namespace brindlemark {

namespace {

/// A number, or the decimal text of one.
std::optional<double> finiteNumber(const Value& stored) {
    if (const auto text = stored.asText()) return readDecimal(*text);
    const auto number = stored.asNumber();
    return number && std::isfinite(*number) ? number : std::nullopt;
}

// The number must be finite. Taking the remainder first keeps the 64-bit cast in range for huge
// input. 4294967301 gives 5, and -1 gives 4294967295, which the int overload turns back into -1.
std::uint32_t wrapTo32Bits(double number) {
    constexpr double kRange = 4294967296.0;
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(number, kRange)));
}

std::string decimalDigits(double number) {
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
}

// Index 0 holds a filler, so that a level's number is its index: 3 zeros give "", 0, 0, 0.
List newGameLevels(int zeros) {
    List list;
    if (zeros > 0) list.push("");
    for (int level = 1; level <= zeros; ++level) list.push(0);
    return list;
}

}  // namespace

// Text is true unless it is empty, so "0" and "false" both give true. NaN gives false.
void convertStored(const Value& stored, bool& field) {
    if (const auto truth = stored.asBool()) field = *truth;
    if (const auto number = stored.asNumber()) field = *number != 0 && !std::isnan(*number);
    if (const auto text = stored.asText()) field = !text->empty();
}

void convertStored(const Value& stored, int& field) {
    if (const auto number = finiteNumber(stored)) field = static_cast<int>(wrapTo32Bits(*number));
}

void convertStored(const Value& stored, std::uint32_t& field) {
    if (const auto number = finiteNumber(stored)) field = wrapTo32Bits(*number);
}

void convertStored(const Value& stored, double& field) {
    field = finiteNumber(stored).value_or(field);
}

void convertStored(const Value& stored, std::string& field) {
    if (const auto text = stored.asText()) field = *text;
    if (const auto number = stored.asNumber()) field = decimalDigits(*number);
}

void convertStored(const Value& stored, List& field) {
    field = stored.asList().value_or(field);
}

void convertStored(const Value& stored, Map& field) {
    field = stored.asMap().value_or(field);
}

// The record keeps this object's address, so the field must stay in place for as long as the
// record restores its fields.
SavedField::SavedField(MainRecord& record, std::string key, Restore rule)
    : record_(record), key_(std::move(key)), rule_(rule) {
    record.enrol(*this);
}

void SavedList::append(Value value) {
    content().push(std::move(value));
    put();
}

void SavedList::add(const Value& value) {
    if (!contains(value)) content().push(value);
    put();
}

void SavedList::keepEachOnce() {
    std::set<double> numbers;
    std::set<std::string> texts;
    const auto isFirst = [&](const Value& value) {
        const auto number = value.asNumber();
        // NaN would break the set's ordering, so it bypasses both sets and is kept each time.
        // Numbers and texts are tracked apart: 3, "3", 3 becomes 3, "3".
        if (number && !std::isnan(*number)) return numbers.insert(*number).second;
        if (const auto text = value.asText()) return texts.insert(*text).second;
        return true;
    };
    List once;
    for (const Value& value : get()) {
        if (isFirst(value)) once.push(value);
    }
    if (once.size() == get().size()) return;
    setInMemory(once);
    put();
}

SavedByLevel::SavedByLevel(MainRecord& record, std::string key, int zeros)
    : Saved(record, std::move(key), newGameLevels(zeros)) {}

int SavedByLevel::at(int level) const {
    int value = 0;
    // An entry that does not convert leaves the 0, while the text "2" reads as 2.
    if (isLevel(level)) convertStored(get().at(static_cast<std::size_t>(level)), value);
    return value;
}

void SavedByLevel::setAt(int level, int value) {
    if (!isLevel(level)) return;
    content().set(static_cast<std::size_t>(level), value);
    put();
}

bool SavedMarks::has(std::string_view mark) const {
    bool marked = false;
    // An absent mark converts to nothing and leaves this false.
    convertStored(get().get(mark), marked);
    return marked;
}

void SavedMarks::mark(std::string_view mark) {
    content().set(mark, true);
    put();
}

}  // namespace brindlemark
