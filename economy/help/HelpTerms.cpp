/*
 * Holds one constant row of terms for each kind of paid help and hands the rows out by reference.
 * The lookup uses the enum value as the index, so a new kind needs its row at the same position as
 * in HelpKind. A field that a row leaves out keeps its default from the header: the LevelSkip row
 * has null boughtList, dontAsk and unlimited, so these pointers must be tested before use. They
 * are pointers to members: the table says which field of SavedState to use, but holds no player
 * data itself.
 */
#include "economy/help/HelpTerms.h"

#include "shell/saved/SavedState.h"

namespace brindlemark {

namespace {

// In the order of HelpKind.
constexpr std::array<HelpTerms, kHelpKinds.size()> kTerms{{
    {.price = REQUIRED_HINT_PUZZLE_COINS,
     .freeForBeginners = true,
     .boughtList = &SavedState::ZSarrShownHint,
     .dontAsk = &SavedState::dontshow_hintvar2,
     .unlimited = &SavedState::Infinityhint,
     .countsAsSpent = true,
     .showsCostText = true,
     .unaskedTag = "video_hint",
     .road = HelpState::HintRoad,
     .panel = {.symbol = "mcHintPuzzleContainer_mc",
               .name = "mcHintPuzzleContainer",
               .holder = "Hmc1",
               .inner = "mcHintPuzzle",
               .boxStaysTicked = true}},

    {.price = REQUIRED_NEWHINT_PUZZLE_COINS1,
     .boughtList = &SavedState::ZnewSarrShownHint,
     .dontAsk = &SavedState::dontshow_hintvar1,
     .unlimited = &SavedState::Infinityhint,
     .showsCostText = true,
     .unaskedTag = "special_hint",
     .road = HelpState::SpecialHintRoad,
     .panel = {.symbol = "mcHintPuzzleContainer_mc1",
               .name = "mcHintPuzzleContainer1",
               .holder = "Hmc2",
               .inner = "mcHintPuzzle1",
               .staysOpenToEarn = true}},

    {.price = REQUIRED_SKIP_PUZZLE_COINS,
     .freeForBeginners = true,
     .boughtList = &SavedState::SSKarrShownHint,
     .dontAsk = &SavedState::dontshow_skipvar,
     .unlimited = &SavedState::Infinityskip,
     .countsAsSpent = true,
     .unaskedTag = "skip_puzzle",
     .road = HelpState::PuzzleSkipRoad,
     .panel = {.symbol = "mcSkipPuzzleContainer_mc",
               .name = "mcSkipPuzzleContainer",
               .holder = "Smc1",
               .inner = "mcSkipPuzzle"}},

    {.price = REQUIRED_SKIP_LEVEL_COINS,
     .countsAsSpent = true,
     .road = HelpState::LevelSkipRoad,
     .panel = {.symbol = "levelskip_mc",
               .name = "mcSkiplevelContainer",
               .holder = "Lskip",
               .inner = "mcSkiplevel",
               .staysOpenToEarn = true}},

    {.price = REQUIRED_WALKTHROUGH_COINS,
     .isVideo = true,
     .boughtList = &SavedState::arrWalkthroughEnabled,
     .dontAsk = &SavedState::dontshow_videovar,
     .road = HelpState::WalkthroughRoad,
     .panel = {.symbol = "mcWalkthrough_mc", .name = "mcWalkthrough", .holder = "Wmc1"}},

    {.price = REQUIRED_VIDEO_PUZZLE_COINS,
     .freeForBeginners = true,
     .isVideo = true,
     .boughtList = &SavedState::arrpuzzvideoEnabled,
     .dontAsk = &SavedState::dontshow_puzzlevideovar,
     .countsAsSpent = true,
     .road = HelpState::SolutionVideoRoad,
     .panel = {.symbol = "mcVideoPuzzleContainer_mc",
               .name = "mcVideoPuzzleContainer",
               .holder = "Vmc1",
               .inner = "mcVideoPuzzle",
               .reactsTo = Event::Click,
               .quiet = true}},
}};

}  // namespace

// The row is a constant that lives as long as the program, so a caller may keep the reference.
const HelpTerms& termsOf(HelpKind kind) {
    // The value is used as the index as it stands, so the kind must be one of the enumerators.
    // HelpKind::LevelSkip is 3 and picks the fourth row, with a price of 25.
    return kTerms[static_cast<std::size_t>(kind)];
}

}  // namespace brindlemark
