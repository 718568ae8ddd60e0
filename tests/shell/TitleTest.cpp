// The title and what opens from it: the language screen, the settings, the privacy pages and the links.
#include <gmock/gmock.h>

#include "tests/support/TestGame.h"

namespace brindlemark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// It ends in a dot so that a button's name can be appended directly, as in "l12".
const std::string kChooser = "Lmc.languagepanel_mc1.";

// Each test gets a new game that has not been launched, because stored values have to be preset
// before the launch.
class Title : public testing::Test {
protected:
    // Expects the title to be showing. The second lets the panel finish sliding in, so a test
    // about the slide itself must tap the button directly.
    void openSettings() {
        game.tap("setting_mc1");
        game.advance(1s);
    }
    RecordingAudio& audio() { return game.platform().audio(); }
    // Returns the device's own list by reference, so a test can empty it between taps.
    std::vector<std::string>& opened() { return game.platform().device().openedUrls; }

    TestGame game;
};

TEST_F(Title, TheFirstLaunchAsksForTheLanguageAndTheSecondRemembersIt) {
    game.launch();
    game.finishStartUp();
    EXPECT_EQ(game[kChooser + "l1"].currentFrame(), 2);
    // Runs downwards from 25 so that 12 is tapped last. Of the fourteen buttons tapped, only that
    // one may keep the mark, which is frame 2.
    for (int language = 25; language >= 12; --language) game.tap(kChooser + "l" + std::to_string(language));
    for (int language = 1; language <= 25; ++language) {
        EXPECT_EQ(game[kChooser + "l" + std::to_string(language)].currentFrame(), language == 12 ? 2 : 1);
    }
    game.tap(kChooser + "Titlecontinue");
    EXPECT_EQ(game.state(), ShellState::Title);
    EXPECT_FALSE(game.shows("settingPanels"));
    EXPECT_EQ(game.stored().get("Langstr"), 12);
    EXPECT_EQ(game.stored().get("str3"), 12);
    EXPECT_EQ(game.stored().get("StarArray1").asList().value_or(List()).size(), 51U);

    game.restart();
    game.launch();
    game.finishStartUp();
    // Start-up now ends on the title without passing the chooser. The test stops here otherwise,
    // since the label below belongs to the title.
    ASSERT_EQ(game.state(), ShellState::Title);
    EXPECT_EQ(game["levelbtn.ltxt"].currentLabel(), "chineseT");
}

TEST_F(Title, TheChooserMarksTheSavedChoiceAndTheFirstButtonBeforeAnyChoice) {
    struct Case {
        std::string Language, Langstr;
        int marked;
    };
    // The mark follows Langstr and not Language: "german" with an empty Langstr marks l1, while
    // "english" with "7" marks l7.
    for (const Case& c : {Case{"german", "", 1}, Case{"english", "7", 7}, Case{"french", "3", 3}}) {
        SCOPED_TRACE(c.Langstr);
        // A game of its own for each case keeps one case's stored choice out of the next; the
        // fixture's game stays unused.
        TestGame visit;
        visit.preset({{"Language", c.Language}, {"Langstr", c.Langstr}});
        visit.launchToTitle();
        visit.tap("setting_mc1");
        visit.tap("settingPanels.LangBtn");
        for (int language = 1; language <= 25; ++language) {
            EXPECT_EQ(visit[kChooser + "l" + std::to_string(language)].currentFrame(),
                      language == c.marked ? 2 : 1)
                << language;
        }
    }
}

TEST_F(Title, ItComesToRest) {
    game.launchToTitle();
    // The first call discards what the launch left to be redrawn, so the second reports only what
    // five seconds without input have caused.
    game.platform().stage().takeInvalid();
    game.advance(5s);
    EXPECT_FALSE(game.platform().stage().takeInvalid());
}

TEST_F(Title, PlayContinuesTheLastLevelEntered) {
    // The two values differ so that the source shows: Play must overwrite the 9 in ssst with the 4
    // from lastEntryNo.
    game.preset({{"lastEntryNo", 4}, {"ssst", 9}});
    game.launchToTitle();
    game.tap("start_mc");
    EXPECT_EQ(game.state(), ShellState::GamePage);
    EXPECT_EQ(game.stored().get("ssst"), 4);
}

TEST_F(Title, TheFirstRunQuestionFollowsAQuickPlayerToTheLoadingPage) {
    game.preset({{"Begpop_var", false}, {"Expert_var", false}});
    game.launch();
    game.finishStartUp();
    // Play is tapped 650 ms into the title and the question is answered a second later on
    // GamePage, so leaving the title must not lose it.
    game.advance(650ms);
    game.tap("start_mc");
    game.advance(1s);
    EXPECT_EQ(game.state(), ShellState::GamePage);
    game.tap("beginner_pop.beginer");
    EXPECT_TRUE(game.saved().Beginner_var);
}

TEST_F(Title, TheLanguageButtonLeadsBackToTheOpenSettings) {
    game.launchToTitle();
    openSettings();
    game.tap("settingPanels.LangBtn");
    game.tap(kChooser + "Titlecontinue");
    // Nothing reopens the settings after the chooser, so this tap works only if they came back
    // open.
    game.tap("settingPanels.close_btn");
    game.tap("levelbtn");
    EXPECT_EQ(game.state(), ShellState::SelectionLevel);
    // Going away and returning shows that the closing was remembered, and that the earlier trip to
    // the chooser does not open the panel again.
    game.shell().timeline.goTo(ShellState::Title);
    EXPECT_FALSE(game.shows("settingPanels"));
}

// The panel is usable while it slides in, and the end of the slide must not undo what the player did
// meanwhile.
TEST_F(Title, ATabChosenOrAClosingDuringTheSlideStands) {
    game.launchToTitle();
    game.tap("setting_mc1");
    // Tapped with no time passing, so the slide has only begun. Its end must leave tab 2 chosen
    // and not fall back to the first.
    game.tap("settingPanels.S2");
    game.advance(1s);
    EXPECT_EQ(game["settingPanels"].currentFrame(), 2);
    for (const int tab : {1, 2, 3})
        EXPECT_EQ(game["settingPanels.S" + std::to_string(tab)].currentFrame(), tab == 2 ? 2 : 1) << tab;

    game.tap("settingPanels.close_btn");
    game.tap("setting_mc1");
    // The same for closing: the panel is shut before its slide has run, and a second later it must
    // not have reappeared.
    game.tap("settingPanels.close_btn");
    game.advance(1s);
    EXPECT_FALSE(game.shows("settingPanels"));
}

TEST_F(Title, TheSoundSwitchesActAtOnceAndAreRemembered) {
    game.launchToTitle();
    openSettings();
    // The click is heard on every press, including those that switch the sound off. Three presses,
    // being an odd number, leave the switch changed for the check after the restart.
    for (int press = 1; press <= 3; ++press) {
        audio().played.clear();
        game.tap("settingPanels.btnMute1");
        EXPECT_THAT(audio().played, ElementsAre("arrowsnd")) << "press " << press;
    }
    game.tap("settingPanels.btnMute");
    EXPECT_EQ(audio().loop(), "");

    game.restart();
    game.launchToTitle();
    openSettings();
    // Launching and opening the settings play nothing, which shows that the sound switch was
    // remembered and not merely drawn on frame 2.
    EXPECT_THAT(audio().played, IsEmpty());
    EXPECT_EQ(game["settingPanels.btnMute1"].currentFrame(), 2);
    // One press brings the music back, so its switch had been stored as off.
    game.tap("settingPanels.btnMute");
    EXPECT_EQ(audio().loop(), "bgSnd");
}

TEST_F(Title, EachLinkOpensItsAddressOnce) {
    const Settings& s = game.settings;
    // Each row holds the tab, the button within the settings and the address expected. The tab is
    // tapped first, so that its buttons are there to press.
    const std::vector<std::array<std::string, 3>> links{
        {"S1", "rate_mc", s._urlStr},
        {"S1", "fbtarvo", s.socialNetworkPage},
        {"S1", "instatarvo", s.photoSitePage},
        {"S1", "tweettarvo", s.microblogPage},
        {"S1", "watsapptarvo", s.messengerPage},
        {"S2", "C1", s.socialNetworkPage},
        {"S2", "C2", s.photoSitePage},
        {"S2", "C3", s.microblogPage},
        {"S2", "C4", s.messengerPage},
        {"S3", "reach.fbtarvo", s.socialNetworkPage},
    };
    game.launchToTitle();
    game.tap("sharebtn");
    EXPECT_THAT(game.platform().device().sharedTexts, ElementsAre("Download now " + s._urlStr));
    openSettings();
    for (const auto& [tab, button, address] : links) {
        game.tap("settingPanels." + tab);
        game.tap("settingPanels." + button);
        // Taking the list leaves it empty for the next row, so an address opened twice fails on
        // its own row.
        EXPECT_THAT(std::exchange(opened(), {}), ElementsAre(address)) << button;
    }
}

TEST_F(Title, TheServerSelectorGoesRoundFromTheSavedChoice) {
    game.preset({{"server", "local_above70"}});
    game.launchToTitle();
    openSettings();
    // Four taps make a full circle back to local_above70. The stored value is read after each one,
    // so the choice must be saved at once and not on closing.
    for (const char* server : {"main_above70", "local", "main", "local_above70"}) {
        game.tap("settingPanels.server_Select");
        EXPECT_EQ(game.saved().record.sharedobj3.get("server"), server);
    }
}

TEST_F(Title, PrivacyReopensOnItsFirstPageEvenWhenClosedWhileTurning) {
    game.launchToTitle();
    openSettings();
    game.tap("settingPanels.privacy");
    // The link ct belongs to the second page and must be out of reach until the page has turned.
    EXPECT_FALSE(game.canTap("privacy.mc.ct"));
    game.tap("privacy.nxt");
    game.advance(600ms);
    EXPECT_TRUE(game.canTap("privacy.mc.ct"));
    game.tap("privacy.prev");
    game.advance(600ms);
    game.tap("privacy.nxt");
    // A turn is done within 600 ms, so 100 ms leaves this one halfway when the pages are closed.
    game.advance(100ms);
    game.tap("privacy.cls");
    game.tap("settingPanels.privacy");
    // Long enough for a turn left running to show itself by moving the pages away from 112.
    game.advance(1s);
    EXPECT_EQ(game["privacy.mc"].x(), 112);
    EXPECT_TRUE(game.shows("privacy.nxt"));
    EXPECT_FALSE(game.shows("privacy.prev"));
}

TEST_F(Title, TheMakersStorePageOpensOnlyOnceConfirmed) {
    game.launchToTitle();
    game.tap("promotion");
    game.tap("askpanel.no");
    game.tap("promotion");
    // Leaves the question by the back key instead of its own button, then leaves the exit panel
    // too. Neither way may open the address.
    game.raise(DeviceEvent::BackKey);
    game.tap("exit_panel.mv2.enter_inside");
    EXPECT_THAT(opened(), IsEmpty());
    game.tap("promotion");
    game.tap("askpanel.yes");
    EXPECT_THAT(opened(), ElementsAre(game.settings.developerPage));
    EXPECT_FALSE(game.shows("askpanel"));
}

TEST_F(Title, TheBackKeyTogglesTheExitPanelWhichSavesAndQuits) {
    game.launchToTitle();
    game.raise(DeviceEvent::BackKey);
    EXPECT_FALSE(game.canTap("start_mc"));
    game.raise(DeviceEvent::BackKey);
    EXPECT_TRUE(game.canTap("start_mc"));
    EXPECT_FALSE(game.platform().device().exited);

    openSettings();
    game.tap("settingPanels.LangBtn");
    // The choice is not confirmed with Titlecontinue, so it is the exit that has to store
    // "french".
    game.tap(kChooser + "l3");
    game.raise(DeviceEvent::BackKey);
    game.tap("exit_panel.mv2.exit_btn");
    EXPECT_EQ(game.stored().get("Language"), "french");
    EXPECT_TRUE(game.platform().device().exited);
}

TEST_F(Title, ItStaysSilentAfterTheBackgroundUntilTheTap) {
    game.launchToTitle();
    game.raise(DeviceEvent::Deactivate);
    // Coming back is not enough to restart the loop; only the tap on popupMc does that.
    game.raise(DeviceEvent::Activate);
    EXPECT_EQ(audio().loop(), "");
    game.tap("popupMc");
    EXPECT_EQ(audio().loop(), "bgSnd");
}

}  // namespace
}  // namespace brindlemark
