// Games played at random, each from its seed (see docs/testing.md).
#include <cstdio>
#include <iostream>

#include "tests/journeys/random/RandomPlayer.h"
#include "tests/support/Folders.h"
#include "tests/support/LongRun.h"

namespace brindlemark {
namespace {

constexpr int kActionsInAGame = 1000;

struct Seeds {
    unsigned first = 1, last = 16;
};

/// Even the short run must get here.
const std::vector<std::string> kCommonPlaces{
    "screen 1",      "screen 10",        "screen 13",           "screen 17",
    "screen 18",     "shell.Daily_Gift", "shell.Emc1",          "shell.Lskip",
    "shell.Wmc1",    "shell.askpanel",   "shell.cantUse_Panel", "shell.exit_panel",
    "shell.popupMc", "shell.popupMc1",   "shell.settingPanels", "level1 main1",
    "level1 main3",  "level1 zoom51",    "level1.tutorial",     "level1.panell",
    "level1.S_mc",   "level2 main1",     "level2 zoom51",       "level2 cong",
    "level2.panell", "adverts sat out"};

/// And the long run here as well.
const std::vector<std::string> kRarePlaces{
    "shell.Hmc1",          "shell.Hmc2",           "shell.Smc1",           "shell.Vmc1",
    "shell.Newspanel",     "shell.RT_POP",         "shell.SYNC_POP",       "shell.adspanel",
    "shell.beginner_pop",  "shell.consentrtpopup", "shell.loginpopup",     "shell.mailpop",
    "shell.privacy",       "shell.rewardpop",      "level1 start",         "level1 main2",
    "level1 zoom52",       "level1 cong",          "level1.panell a11",    "level1.panell iner4",
    "level1.panell iner5", "level2 start",         "level2.panell skyView"};

/// BRINDLEMARK_SEEDS is one seed, or a range such as 1-250.
Seeds chosenSeeds() {
    Seeds seeds;
    const char* choice = std::getenv("BRINDLEMARK_SEEDS");
    // With "7" only the first number is read, so the last becomes 7 too. With "1-250" both are
    // read, and with no number at all the defaults of 1 to 16 stay.
    if (choice && std::sscanf(choice, "%u-%u", &seeds.first, &seeds.last) == 1) seeds.last = seeds.first;
    return seeds;
}

// Each seed gets a new player, but all of them add to the same coverage, which is judged only
// after the last game.
void playGame(unsigned seed, Coverage& coverage, bool isReplay) {
    // A crash leaves no other word of the seed.
    std::cout << "seed " << seed << std::endl;
    RandomPlayer player(seed, coverage);
    player.thinksAloud = isReplay;
    // An exception that gets out becomes a test failure here, so the seed, the actions and the
    // picture are still reported below. The levels are finished only after a game without
    // failures.
    EXPECT_NO_THROW({
        player.play(kActionsInAGame);
        if (!testing::Test::HasFailure()) player.finishLevels();
    });
    if (!testing::Test::HasFailure()) return;

    const std::string picture = buildFolder() + "/random-play-" + std::to_string(seed) + ".png";
    // The player, and with it the game, is still alive here, so the picture shows the screen as
    // the failure left it.
    player.game().platform().savePng(picture);
    std::cout << "The last actions:\n"
              << player.lastActions() << "The screen is in " << picture
              << ". To play this game again, set BRINDLEMARK_SEEDS=" << seed << std::endl;
}

void expectVisits(const Coverage& coverage, const std::vector<std::string>& places) {
    for (const std::string& place : places)
        EXPECT_GT(coverage.count(place), 0) << place << " was never reached";
}

TEST(RandomPlay, NothingBreaksAndTheHintsStillLeadToTheExit) {
    const Seeds seeds = chosenSeeds();
    // One seed on its own is taken as a replay, even when it is written as a range such as 5-5.
    const bool isReplay = seeds.first == seeds.last;
    Coverage coverage;
    // The first failing seed ends the run, so its report is the last thing printed.
    for (unsigned seed = seeds.first; seed <= seeds.last && !HasFailure(); ++seed) {
        playGame(seed, coverage, isReplay);
    }
    // One game, or a run cut short, cannot be expected to reach every place.
    if (HasFailure() || isReplay) return;
    if (isLongRun()) std::cout << coverage.report();
    expectVisits(coverage, kCommonPlaces);
    if (isLongRun()) expectVisits(coverage, kRarePlaces);
    // Both counts grow by the action: play() notes "actions" and then looks once. For 16 games of
    // 1000 actions, the panel must be on show in more than 5333 looks.
    EXPECT_GT(coverage.count("shell.MC1"), coverage.count("actions") / 3)
        << "too little was played in the levels";
}

}  // namespace
}  // namespace brindlemark
