/*
 * Keeps a level's fields and its record in step. `fcall` has to come first: it binds the shell's
 * record, then restores the fields from it or gives them their start values.
 */
#include "engine/state/LevelRecord.h"

#include "engine/state/HostLink.h"

namespace brindlemark {

void LevelRecord::fcall() {
    data_ = shell_->levelRecord();
    hasProgress() ? sharedfun() : resets();
}

void LevelRecord::sharedfun() {
    for (RecordFieldBase* field : fields_) field->restore(data_.get(field->key_));
}

void LevelRecord::resets() {
    // A null stands for an absent value, which a field reads as its start value.
    for (RecordFieldBase* field : fields_) field->restore(nullptr);
}

void LevelRecord::markSaved() {
    const Value mark = "saved";
    if (data_.get("saved") == mark) return;
    data_.set("saved", mark);
    keep();
}

void LevelRecord::keep() {
    shell_->keepProgress(data_);
}

void LevelRecord::clean() {
    data_ = Map();
    shell_->storeData1(data_);
}

void LevelRecord::startOver() {
    resets();
    clean();
}

}  // namespace brindlemark
