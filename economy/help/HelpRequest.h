// One request for paid help, and its entry in the lists of help that was bought.
#pragma once

#include "economy/help/HelpTerms.h"
#include "engine/contract/LevelHost.h"

namespace brindlemark {

struct HelpRequest {
    HelpKind kind = HelpKind::Hint;
    /// The hint, room or puzzle of the current level; for a walkthrough, the level.
    int number = 0;
    /// A hint's `ComeId`.
    int origin = 0;
    /// Empty for a video.
    HelpCallback callback;

    bool isBought(const SavedState& saved) const;
    /// Puts it into the record. Does nothing for a kind that is paid for every time.
    void markBought(SavedState& saved) const;
    /// A hint without an origin has a bought list of its own, and does not count as spent.
    bool isPlainHint() const { return kind == HelpKind::Hint && origin == 0; }
};

}  // namespace brindlemark
