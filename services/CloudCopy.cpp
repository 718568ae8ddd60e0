#include "services/CloudCopy.h"

#include "economy/Wallet.h"
#include "platform/record/Json.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

CloudCopy CloudCopy::decode(std::string_view content, const SavedState& saved) {
    const auto record = decodeJson(content).value_or(Value()).asMap();
    // Without `tcoin` nothing could be restored from the copy, and taking it would leave the device's record
    // replaced by one that holds no progress.
    if (!record || record->get(saved.totalCoins.key()).isNull()) return {};

    Progress progress;
    convertStored(record->get(saved.LearderValue.key()), progress.levels);
    convertStored(record->get(saved.TotalHintCount.key()), progress.coins);
    convertStored(record->get(saved.NewTotalKeyCount.key()), progress.keys);
    // Shown as the wallet would show them once adopted.
    progress.coins = asBalance(progress.coins);
    progress.keys = asBalance(progress.keys);
    return {record, progress};
}

}  // namespace brindlemark
