// Fields that know their key in the main record. Changing one never writes the file: `MainStorage` does.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "platform/record/Value.h"
#include "shell/saved/MainRecord.h"

namespace brindlemark {

/// How a restore treats a field.
enum class Restore {
    WhenStored,  ///< a record without the key leaves the field as it is
    Always,      ///< a record without the key gives the field its new-game value
    Preference,  ///< as `WhenStored`, but left alone while the game is starting
};

// Each gives `field` the stored value, converted. A value that does not convert leaves the field alone.
void convertStored(const Value& stored, bool& field);
void convertStored(const Value& stored, int& field);
void convertStored(const Value& stored, std::uint32_t& field);
void convertStored(const Value& stored, double& field);
void convertStored(const Value& stored, std::string& field);
void convertStored(const Value& stored, List& field);
void convertStored(const Value& stored, Map& field);

class SavedField {
public:
    virtual ~SavedField() = default;
    SavedField(const SavedField&) = delete;
    SavedField& operator=(const SavedField&) = delete;

    const std::string& key() const { return key_; }
    /// Whether the record holds a value for it.
    bool isStored() const { return !stored().isNull(); }
    bool isPreference() const { return rule_ == Restore::Preference; }
    /// Puts the field into the record. A list or a map is shared with the record from then on.
    virtual void put() = 0;
    virtual void restore() = 0;

protected:
    SavedField(MainRecord& record, std::string key, Restore rule);

    Restore rule() const { return rule_; }
    Value stored() const { return record_.sharedobj3.get(key_); }
    void store(Value value) { record_.sharedobj3.set(key_, std::move(value)); }

private:
    MainRecord& record_;
    std::string key_;
    Restore rule_;
};

template <class T>
class Saved : public SavedField {
public:
    Saved(MainRecord& record, std::string key, T newGame = {}, Restore rule = Restore::WhenStored)
        : SavedField(record, std::move(key), rule), newGame_(newGame), value_(std::move(newGame)) {}

    const T& get() const { return value_; }
    operator const T&() const { return value_; }

    /// Changes the field and the record.
    void set(T value) {
        value_ = std::move(value);
        put();
    }
    /// Changes the field and leaves the record alone.
    void setInMemory(T value) { value_ = std::move(value); }
    /// Changes the field, and gives the record the same value in another form.
    void setStoredAs(T value, Value form) {
        value_ = std::move(value);
        store(std::move(form));
    }

    void put() override { store(value_); }
    void restore() override {
        if (rule() == Restore::Always) value_ = newGame_;
        convertStored(stored(), value_);
    }

protected:
    T& content() { return value_; }

private:
    T newGame_;
    T value_;
};

/// A list of level numbers or help keys.
class SavedList final : public Saved<List> {
public:
    SavedList(MainRecord& record, std::string key) : Saved(record, std::move(key)) {}

    bool contains(const Value& value) const { return get().contains(value); }
    // Each of these also puts the list into the record.
    void append(Value value);
    /// Appends the value unless it is there.
    void add(const Value& value);
    /// Drops the repeats of numbers and texts, keeping the first of each, and puts the list into the record
    /// when it has changed.
    void keepEachOnce();
};

/// A whole number for each level, in a list indexed by level number.
class SavedByLevel final : public Saved<List> {
public:
    /// On a new game the list is an empty text followed by `zeros` zeros; with no zeros it is empty.
    SavedByLevel(MainRecord& record, std::string key, int zeros);

    /// 0 where the list has no number.
    int at(int level) const;
    /// Changes the entry and puts the list into the record. Does nothing for a number that names no level.
    void setAt(int level, int value);
};

/// A set of texts: a map whose keys hold true.
class SavedMarks final : public Saved<Map> {
public:
    SavedMarks(MainRecord& record, std::string key) : Saved(record, std::move(key)) {}

    bool has(std::string_view mark) const;
    /// Also puts the map into the record.
    void mark(std::string_view mark);
};

/// Keys that differ only in a number from 1: `L1` to `L50`.
template <class T>
class SavedFamily {
public:
    SavedFamily(MainRecord& record, const std::string& prefix, int count, T newGame = {})
        : newGame_(newGame) {
        for (int number = 1; number <= count; ++number) {
            members_.emplace_back(record, prefix + std::to_string(number), newGame);
        }
    }

    int count() const { return static_cast<int>(members_.size()); }
    /// The new-game value for a number outside the family.
    T at(int number) const { return has(number) ? members_[indexOf(number)].get() : newGame_; }
    /// Changes the field and the record. Does nothing for a number outside the family.
    void setAt(int number, T value) {
        if (has(number)) members_[indexOf(number)].set(std::move(value));
    }

private:
    bool has(int number) const { return number >= 1 && number <= count(); }
    static std::size_t indexOf(int number) { return static_cast<std::size_t>(number - 1); }

    T newGame_;
    std::deque<Saved<T>> members_;
};

}  // namespace brindlemark
