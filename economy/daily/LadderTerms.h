// The two daily ladders as a table: what each slot pays, and how many adverts it takes.
#pragma once

#include <array>
#include <string_view>

#include "economy/Currency.h"
#include "shell/saved/SavedState.h"

namespace brindlemark {

inline constexpr int NEW_WATCH_VIDEO_COINS = 5;
inline constexpr int NEW_WATCH_VIDEO_KEYS = 1;

inline constexpr int kLadderSlots = 5;
/// The first slot is free on every day. Each of the others pays once for good, and the last pays by chance.
inline constexpr int kFreeSlot = 1;
inline constexpr int kChanceSlot = kLadderSlots;

struct LadderSlot {
    int units;  ///< for the slot of chance, the most that it pays
    int adverts;
};

inline constexpr std::array<LadderSlot, kLadderSlots> kSlots{{{1, 0}, {2, 1}, {3, 2}, {5, 4}, {3, 1}}};

struct LadderTerms {
    Currency currency;
    int unit;
    SavedFamily<bool> SavedState::*claimed;
    /// The adverts watched towards the next slot.
    Saved<int> SavedState::*adverts;
    /// Elements of the panel: the tiles' names without their number, the progress clip, the flight and its
    /// goal.
    std::string_view tiles, loader, flight, goal;
    std::string_view sound;
    /// For analytics, by slot.
    std::array<std::string_view, kLadderSlots> tags;
};

inline constexpr LadderTerms kCoinLadder{
    .currency = Currency::Coins,
    .unit = NEW_WATCH_VIDEO_COINS,
    .claimed = &SavedState::FreeCoin,
    .adverts = &SavedState::videoadcount,
    .tiles = "c",
    .loader = "coinloader",
    .flight = "coin1",
    .goal = "coinGoal",
    .sound = "coinboxsnd",
    .tags = {"DAILYREWARD_FREECOIN", "DAILYREWARD_COIN10_1Ad", "DAILYREWARD_COIN15_2Ad",
             "DAILYREWARD_COIN25_4Ad", "DAILYREWARD_RANDOMCOIN_1Ad"},
};

inline constexpr LadderTerms kKeyLadder{
    .currency = Currency::Keys,
    .unit = NEW_WATCH_VIDEO_KEYS,
    .claimed = &SavedState::FreeKey,
    .adverts = &SavedState::videokeyadcount,
    .tiles = "k",
    .loader = "keyloader",
    .flight = "key1",
    .goal = "keyGoal",
    .sound = "coinsmovement",
    .tags = {"DAILYREWARD_FREEKEY", "DAILYREWARD_KEY2_1Ad", "DAILYREWARD_KEY3_2Ad", "DAILYREWARD_KEY5_4Ad",
             "DAILYREWARD_RANDOMKEY_1Ad"},
};

}  // namespace brindlemark
