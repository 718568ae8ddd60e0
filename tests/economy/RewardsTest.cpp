// Where coins and keys come from: the earn panel, the daily ladders and the prompts around them.
#include <gmock/gmock.h>

#include "tests/support/TestGame.h"

namespace brindlemark {
namespace {

using testing::ElementsAre;
using Balances = std::pair<int, int>;

const std::string kEarn = "Emc1.mcEarnCoins.mcEarnCoins.";

struct Player : TestGame {
    // The route has to stand before the launch, which asks the service for the date.
    void launchOn(const std::string& date) {
        platform().http().route(settings.dateUrl, {.body = date});
        launchToTitle();
    }
    void tapAndWait(const std::string& path) {
        tap(path);
        advance(3s);
    }
    Balances storedWallet() {
        const Map record = stored();
        return {record.get("TotalHintCount").asInt().value_or(-1),
                record.get("NewTotalKeyCount").asInt().value_or(-1)};
    }
};

TEST(EarnPanel, EachCounterOpensItsPageAndAnAdvertIsClaimedOnce) {
    Player game;
    game.launchToTitle();
    game.tapAndWait("levelbtn");
    // Both rows run in one game, so the second result builds on the first: a key makes 50 and 1,
    // then 5 coins make 55 and 1.
    const std::tuple<const char*, const char*, Balances> cases[]{{"keymc", "mcWatchVideo4", {50, 1}},
                                                                 {"stmc", "mcWatchVideo", {55, 1}}};
    for (const auto& [counter, watch, expected] : cases) {
        game.tapAndWait(std::string("mMc2.level_mc.levels.") + counter);
        game.tapAndWait(kEarn + watch);
        // Tapped twice without a pause between, so a claim that paid twice would show in the
        // wallet.
        game.tap("rewardpop.clm1");
        game.tapAndWait("rewardpop.clm1");
        EXPECT_EQ(game.storedWallet(), expected);
        game.tapAndWait(kEarn + "btnClose");
    }
    EXPECT_EQ(game["mMc2.level_mc.levels.keymc.txtCoins"].text(), "1");
}

TEST(EarnPanel, ALevelsStoreButtonSilencesTheLevelHalfASecondLaterEvenIfClosedAtOnce) {
    Player game;
    game.launchToTitle();
    game.playLevel();
    game.advance(3s);
    game.shell().shellHost.EarnPanelFun();
    // Closes the panel before the half second is over; the music still plays here and stops all
    // the same.
    game.tap(kEarn + "btnClose");
    EXPECT_NE(game.platform().audio().loop(), "");
    game.advance(500ms);
    EXPECT_EQ(game.platform().audio().loop(), "");
}

TEST(EarnPanel, TheClaimPaysWhatThePanelsPageEarnsAtThatMoment) {
    Player game;
    game.launchToTitle();
    // The two are set against each other: the panel is on its key page while the popup is opened
    // for coins. The claim follows the panel and pays a key.
    game.shell().earnPanel.keyPanel();
    game.shell().rewardPopups.rewardPopVis(Currency::Coins);
    game.tapAndWait("rewardpop.clm1");
    EXPECT_EQ(game.storedWallet(), Balances(50, 1));
}

TEST(Wallet, KeepsADebtThatARecordBroughtAndShowsItAsNone) {
    // At the largest int one more key must leave the count as it is and not overflow.
    constexpr int kMostKeys = std::numeric_limits<int>::max();
    // Earning works on the debt itself: -20 + 5 stays at -15. Spending 5 from 3 stops at 0 instead
    // of making a new debt.
    const std::tuple<Balances, std::function<void(Wallet&)>, Balances> cases[]{
        {{-20, -3}, [](Wallet& wallet) { wallet.earn(Currency::Coins, 5); }, {-15, -3}},
        {{-20, -3}, [](Wallet& wallet) { wallet.earn(Currency::Keys, 1); }, {-20, -2}},
        {{50, kMostKeys}, [](Wallet& wallet) { wallet.earn(Currency::Keys, 1); }, {50, kMostKeys}},
        // Help granted without enough coins, as earlier versions allowed, leaves none.
        {{3, 0}, [](Wallet& wallet) { wallet.spend(5); }, {0, 0}},
    };
    for (const auto& [before, change, after] : cases) {
        Player game;
        game.preset({{"TotalHintCount", before.first}, {"NewTotalKeyCount", before.second}});
        game.launchToTitle();
        change(game.shell().wallet);
        EXPECT_EQ(game.storedWallet(), after);
        EXPECT_EQ(game["coins_mc.txtCoins"].text(), std::to_string(std::max(after.first, 0)));
    }
}

// Only a level clears a debt, as its play starts; what is earned from then on counts.
TEST(Wallet, ALevelClearsADebtAsItsPlayStartsAndWhatIsEarnedThenCounts) {
    Player game;
    game.preset({{"TotalHintCount", -20}});
    game.launchToTitle();
    // Reaching the title leaves the debt alone. Were it still there after the level starts, the 5
    // coins below would give -15 and not 5.
    EXPECT_EQ(game.saved().TotalHintCount, -20);
    game.playLevel();
    EXPECT_EQ(game.saved().TotalHintCount, 0);

    game.shell().wallet.earn(Currency::Coins, 5);
    EXPECT_EQ(game.storedWallet().first, 5);
    EXPECT_EQ((*game.level().mcGamePlayUI())["tCoin_txt"].text(), "5");
}

TEST(RewardPopup, TheTitlePutsItBackOnItsCoinPageUnlessAClaimIsOnShow) {
    Player game;
    game.launchToTitle();
    game.shell().earnPanel.keyPanel();
    game.shell().rewardPopups.rewardPopVis(Currency::Keys);
    // Leaves the title and comes back, since the popup is put back on entering it.
    const auto reenterTitle = [&] {
        game.shell().timeline.goTo(ShellState::SelectionLevel);
        game.advance(1s);
        game.shell().timeline.goTo(ShellState::Title);
    };
    reenterTitle();
    // Page 2 belongs to the unclaimed key, which must survive the return so that it can still be
    // paid.
    EXPECT_EQ(game["rewardpop"].currentFrame(), 2);
    game.tapAndWait("rewardpop.clm1");
    EXPECT_FALSE(game.shows("rewardpop"));
    EXPECT_EQ(game.storedWallet(), Balances(50, 1));

    reenterTitle();
    EXPECT_EQ(game["rewardpop"].currentFrame(), 1);
    EXPECT_EQ(game["rewardpop.key1"].currentFrame(), 1);
}

TEST(FirstRun, TheAnswerDecidesTheModeAndLeadsToTheDailyGifts) {
    for (const std::string answer : {"beginer", "expert"}) {
        Player game;
        game.preset({{"Begpop_var", false}, {"Expert_var", false}, {"gift_Timer_checked", true}});
        game.launchOn("1000000");
        game.tapAndWait("beginner_pop." + answer);
        EXPECT_EQ(game.shell().paidHelp.helpIsFree(), answer == "beginer");

        // Two quick taps on the free coins pay once, 50 + 5 = 55. With the key taken as well,
        // nothing free is left and the panel goes by itself.
        game.tap("Daily_Gift.c1");
        game.tapAndWait("Daily_Gift.c1");
        game.tapAndWait("Daily_Gift.k1");
        EXPECT_FALSE(game.shows("Daily_Gift"));
        EXPECT_EQ(game["coins_mc.txtCoins"].text(), "55");

        game.restart();
        game.launchOn("1000100");
        EXPECT_FALSE(game.shows("beginner_pop") || game.shows("Daily_Gift"));
        EXPECT_EQ(game.storedWallet(), Balances(55, 1));
    }
}

TEST(DailyReward, IsDueOnlyWhenTheServiceSaysThatMoreThanADayHasPassed) {
    // Counted from the stored 1000: 87400 is exactly 86400 seconds on and not yet due, 87401 is,
    // even with a line break behind it. Text that is empty, no number or not finite changes
    // nothing.
    const std::pair<const char*, bool> cases[]{{"87400", false}, {"87401\n", true}, {"", false},
                                               {"soon", false},  {"inf", false},    {"nan", false},
                                               {"1e999", false}};
    for (const auto& [date, due] : cases) {
        Player game;
        game.preset({{"gift_opened_server_Time", 1000}});
        game.launchOn(date);
        EXPECT_EQ(game.shows("Daily_Gift"), due) << date;
        EXPECT_EQ(game.stored().get("gift_opened_server_Time"), due ? 87401 : 1000) << date;
        // The device's date at the showing.
        const Map record = game.stored();
        std::vector<int> dayMonthYear;
        for (const char* key : {"Day_Before", "Month_Before", "Year_Before"})
            dayMonthYear.push_back(record.get(key).asInt().value_or(0));
        EXPECT_THAT(dayMonthYear, due ? ElementsAre(1, 6, 2024) : ElementsAre(0, 0, 0)) << date;
    }
}

// The device's clock stands at noon on 1 June 2024.
constexpr double kNow = 1717243200;
constexpr double kDay = 86400;
constexpr double kYear = 365 * kDay;

// Goes through a whole number, because to_string of a double would add six decimals.
std::string dateAt(double seconds) {
    return std::to_string(static_cast<long long>(seconds));
}

TEST(DailyReward, PaysOnlyForADayThatTheServiceSaysHasPassedAndNeverForADoubtfulTime) {
    struct Launch {
        std::string date;
        bool shows;
        double storedAfter;
    };
    struct Case {
        const char* name;
        double stored;
        /// How far the device's clock is behind the service's.
        double behind;
        // Run in order on one record, so each launch starts from the time that the one before
        // left.
        std::vector<Launch> launches;
    };
    // A service time far ahead is stored without a showing, and a time earlier than the stored one
    // pulls it back, again without a showing; from there a day and a second must pass. In the
    // garbled case the bad values leave the stored time alone, and the true one comes only half a
    // day after it. With the device two years behind, a stored time two days old still pays, but
    // with nothing stored the first launch only records the time.
    const Case cases[]{
        {"far ahead",
         kNow - 2 * kDay,
         0,
         {{"4102444800", false, 4102444800},
          {dateAt(kNow), false, kNow},
          {dateAt(kNow + kDay + 1), true, kNow + kDay + 1}}},
        {"garbled",
         kNow - kDay / 2,
         0,
         {{"-1", false, kNow - kDay / 2},
          {"0", false, kNow - kDay / 2},
          {"1717243200000", false, kNow - kDay / 2},
          {"1e29", false, kNow - kDay / 2},
          {dateAt(kNow), false, kNow - kDay / 2}}},
        {"two days ahead, then true",
         kNow - 1.5 * kDay,
         0,
         {{dateAt(kNow + 2 * kDay), true, kNow + 2 * kDay},
          {dateAt(kNow), false, kNow},
          {dateAt(kNow + kDay), false, kNow},
          {dateAt(kNow + kDay + 1), true, kNow + kDay + 1}}},
        {"a stored time from far ahead",
         4102444800,
         0,
         {{dateAt(kNow), false, kNow}, {dateAt(kNow + 2 * kDay), true, kNow + 2 * kDay}}},
        {"device two years behind",
         kNow - 2 * kDay,
         2 * kYear,
         {{dateAt(kNow), true, kNow},
          {dateAt(kNow + 60), false, kNow},
          {dateAt(kNow + kDay + 1), true, kNow + kDay + 1}}},
        {"device two years behind, nothing stored",
         0,
         2 * kYear,
         {{dateAt(kNow), false, kNow},
          {dateAt(kNow + 60), false, kNow},
          {dateAt(kNow + kDay + 1), true, kNow + kDay + 1}}},
    };
    for (const Case& c : cases) {
        Player game;
        game.preset({{"gift_opened_server_Time", c.stored}});
        for (const Launch& launch : c.launches) {
            game.restart();
            // The clock takes milliseconds and is set anew for each launch, after the restart and
            // before the game asks for the date.
            game.platform().device().setWallClock(
                std::chrono::milliseconds(static_cast<long long>((kNow - c.behind) * 1000)));
            game.launchOn(launch.date);
            EXPECT_EQ(game.shows("Daily_Gift"), launch.shows) << c.name << ", " << launch.date;
            EXPECT_EQ(game.stored().get("gift_opened_server_Time").asNumber().value_or(-1),
                      launch.storedAfter)
                << c.name << ", " << launch.date;
            // Closed through its exit question, so the showing counts as answered. One left open
            // would come back at the next launch, due or not.
            if (game.shows("Daily_Gift")) {
                game.tap("Daily_Gift.btnClose");
                game.tap("Daily_Gift.exit_pop.exit_btn");
            }
        }
    }
}

TEST(DailyReward, ADeviceWhoseClockIsBehindGetsOneShowingADay) {
    // The service says three days after the device's clock, and then a few minutes and a day later.
    Player game;
    game.launchOn("1717502400");
    ASSERT_TRUE(game.shows("Daily_Gift"));
    game.tap("Daily_Gift.btnClose");
    game.tap("Daily_Gift.exit_pop.exit_btn");
    // 600 seconds after the first showing is too soon; 86500 seconds after it is past the day.
    const std::pair<const char*, bool> later[]{{"1717503000", false}, {"1717588900", true}};
    for (const auto& [date, due] : later) {
        game.restart();
        game.launchOn(date);
        EXPECT_EQ(game.shows("Daily_Gift"), due) << date;
    }
}

TEST(DailyReward, AShowingLeftUnansweredByAGameThatEndedComesBackAndAClaimUsesUpTheDay) {
    Player game;
    game.launchOn("1000000");
    ASSERT_TRUE(game.shows("Daily_Gift"));
    // Ends the game with the panel still open, so the showing is unanswered and returns 100
    // seconds later.
    game.restart();
    game.launchOn("1000100");
    ASSERT_TRUE(game.shows("Daily_Gift"));
    game.tapAndWait("Daily_Gift.c1");
    EXPECT_EQ(game.storedWallet(), Balances(55, 0));
    // The day counts from its first showing.
    const std::pair<const char*, bool> later[]{{"1000200", false}, {"1086401", true}};
    // 1086401 is 86401 seconds after the first showing but only 86301 after the second, so it is
    // due only if the first one counts.
    for (const auto& [date, due] : later) {
        game.restart();
        game.launchOn(date);
        EXPECT_EQ(game.shows("Daily_Gift"), due) << date;
    }
}

TEST(DailyReward, TheFreeSlotsFlagsOpenNoPanelOnADayThatIsUsedUp) {
    // Whatever a record of an earlier version, or a cloud copy, says of them.
    const std::pair<bool, bool> flags[]{{true, false}, {false, true}, {false, false}};
    for (const auto& [coin, key] : flags) {
        Player game;
        game.preset({{"FreeCoin1", coin}, {"FreeKey1", key}, {"gift_opened_server_Time", 1000000}});
        game.launchOn("1000100");
        EXPECT_FALSE(game.shows("Daily_Gift")) << coin << key;
    }
}

TEST(DailyReward, AnAnswerThatArrivesAwayFromTheTitleWaitsForIt) {
    Player game;
    // The 8 seconds of delay leave time to go from the title; the wait of 10 then lets the answer
    // arrive elsewhere.
    game.platform().http().route(game.settings.dateUrl, {.body = "1000000", .delay = 8s});
    game.launchToTitle();
    game.tap("levelbtn");
    game.advance(10s);
    EXPECT_FALSE(game.shows("Daily_Gift"));
    game.shell().timeline.goTo(ShellState::Title);
    EXPECT_TRUE(game.shows("Daily_Gift"));
}

TEST(DailyReward, ALadderPaysEachSlotAfterItsAdvertsAndGoesOnTheNextDay) {
    Player game;
    game.launchOn("1000000");
    // Taps the tiles in order and checks the coins after each tap, so a tap that must pay nothing
    // repeats the last total.
    const auto climb = [&](std::initializer_list<std::pair<const char*, int>> coinsAfter) {
        for (const auto& [tile, coins] : coinsAfter) {
            game.tapAndWait(std::string("Daily_Gift.") + tile);
            EXPECT_EQ(game.storedWallet(), Balances(coins, 0)) << tile;
        }
    };
    // c2 pays nothing before c1. Then c1 gives 5 and c2 gives 10, once each; c3 must not pay yet.
    climb({{"c2", 50}, {"c1", 55}, {"c3", 55}, {"c2", 65}, {"c2", 65}, {"c3", 65}});
    game.raise(DeviceEvent::Deactivate);
    game.restart();
    game.launchOn("1090000");
    // c1 pays again on the new day. c3 gives its 15 at the first tap of this day, because an
    // advert counted for it before the restart still stands. c4 needs four taps for its 25, two of
    // them here.
    climb({{"c1", 70}, {"c3", 85}, {"c4", 85}, {"c4", 85}});
    // Each counted advert shows on the tile that it counts toward.
    EXPECT_EQ(game["Daily_Gift.c4.txt"].text(), "2");
    climb({{"c4", 85}, {"c4", 110}});
    game.tapAndWait("Daily_Gift.c5");
    // The last tile's gift varies: 5, 10 or 15 on top of 110.
    EXPECT_THAT(game.storedWallet().first, testing::AnyOf(115, 120, 125));

    game.tapAndWait("Daily_Gift.btnClose");
    game.tapAndWait("Daily_Gift.exit_pop.exit_btn");
    EXPECT_TRUE(game.canTap("start_mc"));
}

TEST(RateUs, TheFirstStarCountsAndOnlyAHighOneLeadsToTheStore) {
    // The second star points the other way each time, so the button that works shows which star
    // counted: a3 leads to the mail, a4 to the store.
    const std::tuple<const char*, const char*, const char*> cases[]{{"a3", "a5", "emailbtn"},
                                                                    {"a4", "a1", "ratenow"}};
    for (const auto& [star, secondStar, button] : cases) {
        Player game;
        game.launchToTitle();
        game.shell().rateUs.rateuspanell();
        game.advance(1s);
        game.tap(std::string("rateuspanel.") + star);
        game.tapAndWait(std::string("rateuspanel.") + secondStar);
        EXPECT_EQ(game.stored().get("ULrateusstar"), true);

        game.tapAndWait(std::string("rateuspanel.") + button);
        EXPECT_FALSE(game.shows("rateuspanel"));
        if (game.shows("mailpop")) {
            EXPECT_THAT(game.platform().device().openedUrls, testing::IsEmpty());
        } else {
            EXPECT_THAT(game.platform().device().openedUrls, ElementsAre(game.settings._urlStr));
        }
    }
}

}  // namespace
}  // namespace brindlemark
