// The main record, its file, and the fields that are restored from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Bytes.h"
#include "platform/record/Value.h"

namespace brindlemark {

class SavedField;
class Storage;

class MainRecord {
public:
    static constexpr std::string_view kFile = "Brindlemarkrooms.conf";
    /// A file that could not be read is copied to the first free one of these before the main file is
    /// replaced, so that a damaged game can still be mended by hand. While none is free, it is not replaced.
    static constexpr int kDamagedCopies = 9;
    static std::string damagedCopy(int number);

    /// Whether a restore includes the language and the sound switches.
    enum class Preferences { Restore, Keep };

    explicit MainRecord(Storage& storage) : storage_(storage) {}
    MainRecord(const MainRecord&) = delete;
    MainRecord& operator=(const MainRecord&) = delete;

    /// The record itself. It holds only the keys that were put into it, known to this version or not.
    Map sharedobj3;

    /// Makes the file's record the main record, and says whether it held one. A missing or damaged file
    /// changes nothing.
    bool read();
    /// False when the file was not written: then it is as it was. A damaged file is never written over
    /// before its copy is made, and one that could not be read at all is never written over.
    bool write();

    void enrol(SavedField& field) { fields_.push_back(&field); }
    const std::vector<SavedField*>& fields() const { return fields_; }
    /// Copies the record into the enrolled fields.
    void restoreFields(Preferences preferences);

private:
    /// True once nothing damaged is waiting to be copied.
    bool keepDamaged();

    Storage& storage_;
    std::vector<SavedField*> fields_;
    std::optional<Bytes> damaged_;
    bool unreadable_ = false;
};

}  // namespace brindlemark
