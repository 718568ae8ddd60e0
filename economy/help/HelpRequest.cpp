/*
 * Turns a request into a list and a key, so that looking up a purchase and recording it agree on
 * both.
 */
#include "economy/help/HelpRequest.h"

#include <string>

#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

SavedList SavedState::*listOf(const HelpRequest& request) {
    return request.isPlainHint() ? &SavedState::SarrShownHint : termsOf(request.kind).boughtList;
}

// Stored records have no separator in a key, so level 1's puzzle 12 is also level 11's puzzle 2.
Value keyOf(const HelpRequest& request, int level) {
    // The number is already the level here, so it needs no level in front.
    if (request.kind == HelpKind::Walkthrough) return request.number;
    return std::to_string(level) + std::to_string(request.number);
}

}  // namespace

bool HelpRequest::isBought(const SavedState& saved) const {
    const auto list = listOf(*this);
    if (!list) return false;
    const Value key = keyOf(*this, saved.ssst);
    // For a solution video, two further records also count as a purchase. They are only read:
    // `markBought` adds to the list from `listOf` alone.
    const bool inEarlierVersion =
        kind == HelpKind::SolutionVideo && (saved.ULwalk_var2 || saved.SPVarrShownHint.contains(key));
    return (saved.*list).contains(key) || inEarlierVersion;
}

void HelpRequest::markBought(SavedState& saved) const {
    if (const auto list = listOf(*this)) (saved.*list).add(keyOf(*this, saved.ssst));
}

}  // namespace brindlemark
