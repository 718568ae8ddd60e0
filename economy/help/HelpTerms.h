// The six kinds of paid help, and the table of how their terms differ.
#pragma once

#include <array>
#include <string_view>

#include "economy/help/HelpState.h"
#include "platform/display/Listeners.h"

namespace brindlemark {

class SavedList;
struct SavedState;
template <class T>
class Saved;

enum class HelpKind { Hint, SpecialHint, PuzzleSkip, LevelSkip, Walkthrough, SolutionVideo };

inline constexpr std::array kHelpKinds{HelpKind::Hint,      HelpKind::SpecialHint, HelpKind::PuzzleSkip,
                                       HelpKind::LevelSkip, HelpKind::Walkthrough, HelpKind::SolutionVideo};

inline constexpr int REQUIRED_HINT_PUZZLE_COINS = 5;
/// A hint costs more on a puzzle screen than in a room.
inline constexpr int kPuzzleScreenHintCoins = 10;
inline constexpr int REQUIRED_NEWHINT_PUZZLE_COINS1 = 10;
inline constexpr int REQUIRED_SKIP_PUZZLE_COINS = 25;
inline constexpr int REQUIRED_SKIP_LEVEL_COINS = 25;
inline constexpr int REQUIRED_WALKTHROUGH_COINS = 25;
inline constexpr int REQUIRED_VIDEO_PUZZLE_COINS = 20;

struct HelpPanelTerms {
    /// The symbol, the name of its instance, and the shell's holder for that.
    std::string_view symbol, name, holder;
    /// The child that has the pages; empty when the symbol has them itself.
    std::string_view inner;
    Event reactsTo = Event::Press;
    /// Only the watch button clicks.
    bool quiet = false;
    /// The do-not-ask box cannot be cleared again.
    bool boxStaysTicked = false;
    /// It waits behind the earn panel, instead of closing.
    bool staysOpenToEarn = false;
};

struct HelpTerms {
    using Flag = Saved<bool> SavedState::*;

    int price = 0;
    bool freeForBeginners = false;
    /// The shell opens a link, where the other kinds answer the level.
    bool isVideo = false;
    /// Where a purchase is remembered, so that it is free from then on.
    SavedList SavedState::*boughtList = nullptr;
    Flag dontAsk = nullptr;
    /// In a record of an earlier version: the help is given even when the coins fall short.
    Flag unlimited = nullptr;
    /// The price counts towards the level-end chest.
    bool countsAsSpent = false;
    bool showsCostText = false;
    /// What analytics hears of a purchase that was not asked about; empty for nothing.
    std::string_view unaskedTag;
    /// Carried through the earn panel when the coins fall short.
    HelpState road = HelpState::None;
    HelpPanelTerms panel;
};

const HelpTerms& termsOf(HelpKind kind);

}  // namespace brindlemark
