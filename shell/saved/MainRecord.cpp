#include "shell/saved/MainRecord.h"

#include "platform/Storage.h"
#include "shell/saved/Saved.h"

namespace brindlemark {

void MainRecord::read() {
    if (const auto stored = storage_.readObject(kFile).value_or(Value()).asMap()) sharedobj3 = *stored;
}

void MainRecord::write() {
    storage_.writeObject(kFile, sharedobj3);
}

void MainRecord::restoreFields(Preferences preferences) {
    for (SavedField* field : fields_) {
        if (preferences == Preferences::Restore || !field->isPreference()) field->restore();
    }
}

}  // namespace brindlemark
