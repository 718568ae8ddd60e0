// The frames of the hint card, and the keys that they are bought under.
#pragma once

namespace brindlemark::level1 {

struct HintCardOffer {
    int frame;
    int key;
};

/// Whoever has paid for one of the four cards with this key has them all.
inline constexpr int kSharedCardKey = 20067;

inline constexpr HintCardOffer kStudyTerminalCard{1, kSharedCardKey};
inline constexpr HintCardOffer kRecordsTerminalCard{2, kSharedCardKey};
inline constexpr HintCardOffer kBoxCard{3, 203};
inline constexpr HintCardOffer kExitCard{4, kSharedCardKey};
inline constexpr HintCardOffer kPiecesCard{5, 205};
inline constexpr HintCardOffer kColourCard{6, kSharedCardKey};
inline constexpr HintCardOffer kSequenceCard{9, 20069};

// The puzzles' rules are free.
inline constexpr int kColourRulesCard = 7;
inline constexpr int kSequenceRulesCard = 8;

}  // namespace brindlemark::level1
