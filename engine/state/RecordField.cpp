#include "engine/state/RecordField.h"

#include "engine/state/LevelRecord.h"

namespace brindlemark {
namespace {

// Far beyond any real count, and far enough from the end of `int` to count on from.
constexpr int kLargestCount = 1'000'000'000;

std::optional<int> soundCount(const Value& stored) {
    const auto number = stored.asInt();
    return number && *number >= 0 && *number <= kLargestCount ? number : std::nullopt;
}

void read(const Value& stored, int& count) {
    count = soundCount(stored).value_or(0);
}

void read(const Value& stored, bool& flag) {
    flag = stored.asBool().value_or(false);
}

void read(const Value& stored, std::string& text) {
    text = stored.asText().value_or("");
}

void read(const Value& stored, std::vector<int>& counts) {
    counts.clear();
    for (const Value& entry : stored.asList().value_or(List())) {
        if (const auto count = soundCount(entry)) counts.push_back(*count);
    }
}

Value toValue(const auto& plain) {
    return plain;
}

Value toValue(const std::vector<int>& counts) {
    List list;
    for (const int count : counts) list.push(count);
    return list;
}

}  // namespace

RecordFieldBase::RecordFieldBase(LevelRecord& record, std::string key, bool keeps)
    : record_(record), key_(std::move(key)), keeps_(keeps) {
    record_.fields_.push_back(this);
}

RecordFieldBase::~RecordFieldBase() {
    std::erase(record_.fields_, this);
}

void RecordFieldBase::write(Value value, bool changed) {
    record_.data().set(key_, std::move(value));
    if (keeps_ && changed) record_.keep();
}

// Refreshes set many a step to the value that it holds. That value is on file, or one that a restore turns
// into it, so keeping the record again would only write the same files.
template <class T>
RecordField<T>& RecordField<T>::operator=(T value) {
    const bool changed = value != value_;
    value_ = std::move(value);
    write(toValue(value_), changed);
    return *this;
}

template <class T>
void RecordField<T>::restore(const Value& stored) {
    read(stored, value_);
}

template class RecordField<int>;
template class RecordField<bool>;
template class RecordField<std::string>;
template class RecordField<std::vector<int>>;

}  // namespace brindlemark
