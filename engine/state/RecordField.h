// A field of a level's state that is also a key of its record. Assigning to it writes the key, so the two
// cannot drift apart.
#pragma once

#include <string>
#include <vector>

#include "platform/record/Value.h"

namespace brindlemark {

class LevelRecord;

class RecordFieldBase {
public:
    RecordFieldBase(const RecordFieldBase&) = delete;
    RecordFieldBase& operator=(const RecordFieldBase&) = delete;

protected:
    /// A field that `keeps` has the shell write the record soon after each change of it, so that a game that
    /// is killed keeps the change. Assigning the value that it holds keeps nothing.
    RecordFieldBase(LevelRecord& record, std::string key, bool keeps);
    virtual ~RecordFieldBase();

    /// Puts the value into the record, and keeps the record when it is a change.
    void write(Value value, bool changed);

private:
    friend class LevelRecord;

    /// Takes the stored value. One that is absent or unsound gives the start value.
    virtual void restore(const Value& stored) = 0;

    LevelRecord& record_;
    std::string key_;
    bool keeps_;
};

template <class T>
class RecordField final : public RecordFieldBase {
public:
    /// The clock, which changes every second, passes `keeps` false and is written with the next change.
    RecordField(LevelRecord& record, std::string key, bool keeps = true)
        : RecordFieldBase(record, std::move(key), keeps) {}

    operator const T&() const { return value_; }
    const T& get() const { return value_; }
    RecordField& operator=(T value);

private:
    void restore(const Value& stored) override;

    T value_{};
};

/// One step of a level's rooms and puzzles: `Step puzzle4{record, "puzzle4"};`. It starts at 0.
using Step = RecordField<int>;
using Flag = RecordField<bool>;

extern template class RecordField<int>;
extern template class RecordField<bool>;
extern template class RecordField<std::string>;
extern template class RecordField<std::vector<int>>;

}  // namespace brindlemark
