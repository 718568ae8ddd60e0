// The main record, its file, and the fields that are restored from it.
#pragma once

#include <string_view>
#include <vector>

#include "platform/record/Value.h"

namespace brindlemark {

class SavedField;
class Storage;

class MainRecord {
public:
    static constexpr std::string_view kFile = "Brindlemarkrooms.conf";

    /// Whether a restore includes the language and the sound switches.
    enum class Preferences { Restore, Keep };

    explicit MainRecord(Storage& storage) : storage_(storage) {}
    MainRecord(const MainRecord&) = delete;
    MainRecord& operator=(const MainRecord&) = delete;

    /// The record itself. It holds only the keys that were put into it, known to this version or not.
    Map sharedobj3;

    /// Makes the file's record the main record. A missing or damaged file changes nothing.
    void read();
    /// A failure is absorbed, and leaves the file as it was.
    void write();

    void enrol(SavedField& field) { fields_.push_back(&field); }
    const std::vector<SavedField*>& fields() const { return fields_; }
    /// Copies the record into the enrolled fields.
    void restoreFields(Preferences preferences);

private:
    Storage& storage_;
    std::vector<SavedField*> fields_;
};

}  // namespace brindlemark
