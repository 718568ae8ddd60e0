// What a cloud saved game holds.
#pragma once

#include <optional>
#include <string_view>

#include "platform/record/Value.h"

namespace brindlemark {

struct SavedState;

/// The counts by which the player compares two saved games.
struct Progress {
    int levels = 0;
    int coins = 0;
    int keys = 0;
};

struct CloudCopy {
    /// Content that is not a JSON object with `tcoin` gives no record, and no progress.
    static CloudCopy decode(std::string_view content, const SavedState& saved);

    std::optional<Map> record;
    Progress progress;
};

}  // namespace brindlemark
