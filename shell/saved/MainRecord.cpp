#include "shell/saved/MainRecord.h"

#include "platform/Storage.h"
#include "platform/record/Amf3.h"
#include "shell/saved/Saved.h"

namespace brindlemark {

std::string MainRecord::damagedCopy(int number) {
    return "Brindlemarkrooms-damaged" + std::to_string(number) + ".conf";
}

bool MainRecord::read() {
    const auto content = storage_.read(kFile);
    // A file that is there but cannot be read (no permission, a failing disk) may still be whole, and no
    // copy of it can be made: so it is not written over in this run.
    unreadable_ = !content && storage_.exists(kFile);
    if (!content || content->empty()) return false;
    if (const auto stored = decodeAmf3(*content).value_or(Value()).asMap()) {
        sharedobj3 = *stored;
        return true;
    }
    damaged_ = *content;
    keepDamaged();
    return false;
}

bool MainRecord::write() {
    return !unreadable_ && keepDamaged() && storage_.writeObject(kFile, sharedobj3);
}

bool MainRecord::keepDamaged() {
    if (!damaged_) return true;
    // No kept copy is ever written over. With every name taken, the damaged file stays as the main file,
    // and nothing is saved until the player frees a name.
    for (int number = 1; number <= kDamagedCopies && damaged_; ++number) {
        const std::string copy = damagedCopy(number);
        if (storage_.exists(copy) ? storage_.read(copy) == damaged_ : storage_.write(copy, *damaged_)) {
            damaged_.reset();
        }
    }
    return !damaged_;
}

void MainRecord::restoreFields(Preferences preferences) {
    for (SavedField* field : fields_) {
        if (preferences == Preferences::Restore || !field->isPreference()) field->restore();
    }
}

}  // namespace brindlemark
