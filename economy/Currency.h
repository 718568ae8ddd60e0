// What the wallet holds, and how much of it an advert is worth.
#pragma once

namespace brindlemark {

/// Each is also the frame on which the earn panel and the claim popup deal in it.
enum class Currency { Coins = 1, Keys = 2 };

inline constexpr int WATCH_VIDEO_COINS = 5;

/// What one advert pays, outside the daily ladders.
constexpr int advertReward(Currency currency) {
    return currency == Currency::Coins ? WATCH_VIDEO_COINS : 1;
}

}  // namespace brindlemark
