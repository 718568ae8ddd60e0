// The desktop's stand-in services, played through their own dialogs.
#include <gmock/gmock.h>

#include <sstream>

#include "platform/desktop/services/StandInServices.h"
#include "tests/support/Folders.h"
#include "tests/support/TestGame.h"
#include "tools/local-server/LocalServer.h"

namespace brindlemark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The game as `main` puts it together.
class Installation : public TestGame {
public:
    // The accounts are kept by reference and must outlive the installation. Two installations that
    // are given the same storage see each other's accounts, as two devices would.
    explicit Installation(Storage& accounts, HeadlessOptions options = {})
        : TestGame(std::move(options)), accounts_(accounts) {}

    void launchAnew() {
        standIns_.reset();
        restart();
        platform().http().route(settings.reachabilityUrl, {});
        standIns_.emplace(platform().platform(), platform().dialogs(), platform().device(), accounts_,
                          settings.analyticsUrl);
        launchToTitle();
    }
    // This is for a first launch, which shows the push prompt and then the consent form. A later
    // launch opens no dialog, and answer() would find none to tap.
    void launchPastThePrompts() {
        launchAnew();
        answer("accept");
        answer("accept");
    }

    Clip& dialogs() { return platform().dialogs().stage().root(); }
    std::vector<std::string> openDialogs() {
        std::vector<std::string> names;
        for (const ClipPtr& dialog : dialogs().children()) names.push_back(dialog->name());
        return names;
    }
    // Answers the first open dialog, so one must be open and have a button of that name. The three
    // seconds let the dialog close and the next one appear.
    void answer(const std::string& button) {
        platform().tap((*dialogs().children().at(0))[button]);
        advance(3s);
    }
    /// Taps a control of the game, and lets what follows settle.
    void use(std::string_view path) {
        tap(path);
        advance(1s);
    }
    void signInAs(const std::string& account) {
        use("showlead");
        use("loginpopup.loginBtn");
        answer(account);
    }

private:
    Storage& accounts_;
    std::optional<StandInServices> standIns_;
};

TEST(StandIns, TheFirstLaunchAsksOneThingAtATimeAndNoLaterLaunchAsksAgain) {
    MemoryStorage accounts;
    Installation game(accounts);
    game.launchAnew();
    EXPECT_THAT(game.openDialogs(), ElementsAre("pushPrompt"));
    // An open dialog keeps taps and the back key from the game beneath it. The same key opens the
    // exit panel at the end, when no dialog is left.
    EXPECT_FALSE(game.canTap("start_mc"));
    game.raise(DeviceEvent::BackKey);
    EXPECT_FALSE(game.shows("exit_panel"));
    game.answer("accept");  // too soon: the form has only just appeared
    EXPECT_THAT(game.openDialogs(), ElementsAre("consentForm"));
    game.answer("accept");
    EXPECT_THAT(game.openDialogs(), IsEmpty());

    game.launchAnew();
    EXPECT_THAT(game.openDialogs(), IsEmpty());
    EXPECT_TRUE(game.saved().isNotificationDenied);
    game.use("setting_mc1");
    game.use("settingPanels.test_btn");
    // The form can be opened again from the settings, and then shows the answer that the first
    // launch kept.
    EXPECT_TRUE(game.dialogs()["consentForm.accepted"].isShown());
    game.answer("dismiss");
    game.raise(DeviceEvent::BackKey);
    EXPECT_TRUE(game.shows("exit_panel"));
}

TEST(StandIns, TheHouseAdvertPaysOnlyAfterItsCountdown) {
    MemoryStorage accounts;
    Installation game(accounts);
    game.launchPastThePrompts();
    game.shell().lockedLevelPanel.cantUsefun();

    game.tap("cantUse_Panel.wad");
    // The two waits lie on either side of the end of the countdown. After 4.5 seconds the collect
    // button cannot be tapped and leaving pays nothing, while after 5.1 seconds it pays one key.
    game.advance(4500ms);
    EXPECT_FALSE(game.platform().canTap(game.dialogs()["houseAdvert.collect"]));
    game.answer("dismiss");
    EXPECT_EQ(game.saved().NewTotalKeyCount, 0);

    game.tap("cantUse_Panel.wad");
    game.advance(5100ms);
    game.answer("collect");
    EXPECT_EQ(game.saved().NewTotalKeyCount, 1);
}

TEST(StandIns, ProgressReachesASecondInstallationThroughItsAccountOnly) {
    MemoryStorage accounts;
    // Both share the accounts but have files of their own, so progress can pass between them
    // through an account alone.
    Installation first(accounts), second(accounts);
    first.preset({{"LearderValue", 4}, {"TotalHintCount", 123}});
    first.launchPastThePrompts();
    first.signInAs("heron");

    // Under another account the second installation keeps its own 0 levels. The leaderboard still
    // lists heron with 4, ahead of the player's own row.
    second.launchPastThePrompts();
    second.signInAs("owl");
    EXPECT_EQ(second.saved().LearderValue, 0);
    second.use("showlead");
    Clip& board = second.dialogs()["leaderboard"];
    EXPECT_EQ(board["row1.player"].currentLabel(), "heron");
    EXPECT_EQ(board["row1.score"].text(), "4");
    EXPECT_TRUE(board["row2.you"].isShown());
    second.answer("dismiss");

    // The next launch signs in by itself, and so offers switching.
    second.launchAnew();
    second.use("setting_mc1");
    second.use("settingPanels.switchAcc");
    second.answer("heron");
    // The 123 hints were preset in the first installation only. Finding them on file here shows
    // that switching to heron fetched that account's copy and stored it.
    EXPECT_EQ(second.stored().get("TotalHintCount"), Value(123));
}

TEST(StandIns, TheLocalServerPrintsTheEventsThatArePosted) {
    std::ostringstream printed;
    {
        LocalServer server(buildFolder() + "/content");
        server.printAnalyticsTo(printed);
        ASSERT_TRUE(server.start());
        MemoryStorage accounts;
        Installation game(accounts, {.realHttp = true});
        // The settings are replaced before launchAnew(), which reads the addresses for the
        // reachability check and the analytics from them.
        game.settings = Settings{.server = server.url()};
        game.launchAnew();
        EXPECT_TRUE(game.shell().notices.newGameHasIcon());
        // The two numbers are joined in one parameter: 35 coins spent in level 7 become 35_in_L7.
        game.shell().analytics.logSpendCoinsEvent(35, 7);
        game.advance(1s);
    }
    EXPECT_THAT(printed.str(), HasSubstr(R"({"event":"APP_OPEN","parameters":{"VALUE":"Player Entry"}})"));
    EXPECT_THAT(printed.str(), HasSubstr(R"({"event":"COINS_SPENT","parameters":{"ITEM_ID":"35_in_L7"}})"));
}

}  // namespace
}  // namespace brindlemark
