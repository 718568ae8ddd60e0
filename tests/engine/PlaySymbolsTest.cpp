// The buttons and scripts of the play screen's symbols, pressed where they are drawn.
#include "tests/engine/CellarTest.h"

namespace brindlemark {
namespace {

using testing::ElementsAre;

// Brings up the menu or the end page and checks tables of buttons, each paired with the one
// request it must make.
class PlaySymbols : public CellarTest {
protected:
    using Requests = std::vector<std::pair<std::string, std::string>>;

    // The shell notes an enum argument as its number, as in the "leave 0" that GotoTitle gives, so
    // a request is spelled the same way here.
    template <class Enum>
    static std::string request(const std::string& name, Enum argument) {
        return name + " " + std::to_string(static_cast<int>(argument));
    }

    Clip& openMenu() {
        t.tap(hud("Menu"));
        // The menu's buttons cannot be relied on to answer straight after the press, so the menu
        // is given time to come in before it is handed out.
        settle();
        return *level().settingMc();
    }
    Clip& finishLevel() {
        // Jumps straight to the end page, without the tasks and the transition that lead there in
        // play.
        level().gameMc().gotoAndStop("cong");
        return *level().mcGameCong();
    }
    /// Each button must make its request, once, and no other.
    void expectRequests(Clip& symbol, const Requests& buttons) {
        for (const auto& [button, wanted] : buttons) {
            // The list is emptied before each tap, so the match fails on a missing request, on a
            // doubled one and on one that belongs to another button.
            shell.asked.clear();
            t.tap(symbol[button]);
            EXPECT_THAT(shell.asked, ElementsAre(wanted)) << button;
        }
    }
};

// One level has already used the kept symbols, end page included, before the buttons are pressed
// in the next. A handler added a second time would make a request appear twice.
TEST_F(PlaySymbols, EveryButtonOfAKeptSymbolReachesTheShellOnce) {
    continueWith();
    finishLevel();
    shell.leave();
    continueWith();

    expectRequests(*level().mcGamePlayUI(),
                   {{"store", "earn"}, {"walk_btn", "walkthrough 99"}, {"pause_btn", "pause"}});
    expectRequests(openMenu(), {{"gHome_btn", request("leave", LevelHost::Exit::ToTitle)},
                                {"gLevel_btn", request("leave", LevelHost::Exit::ToLevelSelection)},
                                {"ResetBtn", request("leave", LevelHost::Exit::ToRestart)},
                                {"gskip_btn", "skipLevel"},
                                {"language", "language"},
                                {"Earn_btn", "earn"},
                                {"grate_btn", "rate"},
                                {"sharebtn", "share"},
                                {"gcontactbtn", "contact"}});
    expectRequests(finishLevel(), {{"Earn_btn", "earn"},
                                   {"gcontactbtn", "contact"},
                                   {"share", "share"},
                                   {"social.mailtarvo", request("link", ContactLink::Mail)},
                                   {"social.fbtarvo", request("link", ContactLink::SocialNetwork)},
                                   {"social.instatarvo", request("link", ContactLink::PhotoSite)},
                                   {"social.tweettarvo", request("link", ContactLink::Microblog)},
                                   {"social.watsapptarvo", request("link", ContactLink::Messenger)}});
}

// A downloaded level knows the bridge only by its contract, and calls these by name.
TEST_F(PlaySymbols, TheBridgeServesALevelsOwnButtons) {
    continueWith();
    LevelBridge& bridge = shell.bridge;
    // The names are no guide to the request: levelskipfun asks for a rating, and the last four all
    // lead to the maker.
    const std::pair<void (LevelBridge::*)(), const char*> handlers[] = {
        {&LevelBridge::coinpanelFun, "coins"},
        {&LevelBridge::GotoTitle, "leave 0"},
        {&LevelBridge::funWalkThrough, "walkthrough 99"},
        {&LevelBridge::levelskipfun, "rate"},
        {&LevelBridge::funMoregame, "maker"},
        {&LevelBridge::funFeedBack, "maker"},
        {&LevelBridge::funMorlogame, "maker"},
        {&LevelBridge::funMoreBtnAction, "maker"},
    };
    for (const auto& [handler, wanted] : handlers) {
        shell.asked.clear();
        (bridge.*handler)();
        EXPECT_THAT(shell.asked, ElementsAre(wanted)) << wanted;
    }
}

TEST_F(PlaySymbols, TheSwitchesShowAndFlipTheSavedChoices) {
    // With music saved as off, the switch comes up on frame 2. Frame 1 means on: the first tap
    // brings the loop back, and the second silences it.
    shell.music = false;
    continueWith();
    Clip& menu = openMenu();
    EXPECT_EQ(menu["gbtnMute"].currentFrame(), 2);

    t.tap(menu["gbtnMute"]);
    EXPECT_EQ(menu["gbtnMute"].currentFrame(), 1);
    EXPECT_EQ(t.audio().loop(), "MsoundBg1");
    t.tap(menu["gbtnMute"]);
    EXPECT_EQ(t.audio().loop(), "");

    // The switch goes to frame 2 and then back to 1. A click that depended only on the effects
    // being on before the tap, or only on their being on after it, would be lost in one direction.
    for (const int frame : {2, 1}) {
        const auto clicks = t.audio().timesPlayed("arrowsnd");
        t.tap(menu["gbtnMute1"]);
        EXPECT_EQ(menu["gbtnMute1"].currentFrame(), frame);
        EXPECT_EQ(t.audio().timesPlayed("arrowsnd"), clicks + 1) << "one click is heard in each direction";
    }
}

TEST_F(PlaySymbols, KeptSymbolsFollowTheNextLevelsPricesNumberAndLanguage) {
    shell.beginner = true;
    continueWith();
    EXPECT_FALSE(hud("hint_coins").visible());
    EXPECT_FALSE(toolbar("skipbtn.txtP").visible());
    EXPECT_TRUE(toolbar("hint_btn.txt").children().empty());
    EXPECT_EQ(hud("txtobject_mc").currentFrame(), 2);
    // These parts are put out of place by hand, as traces of a finished level, and the next level
    // has to set each of them right on the same symbols.
    finishLevel()["moveX.mcNext"].hide();
    for (const char* part : {"s_hint", "video_hint"}) hud(part).hide();
    toolbar("hint_btn.ptxt").show();
    shell.leave();

    shell.beginner = false;
    shell.level = 12;
    t.stage().setLanguage(*languageNumber("thailand"));
    continueWith();
    EXPECT_TRUE(hud("hint_coins").visible());
    EXPECT_TRUE(toolbar("skipbtn.txtP").visible());
    EXPECT_EQ(toolbar("hint_btn.txt.txt").text(), "-10");
    EXPECT_FALSE(toolbar("hint_btn.ptxt").visible());
    EXPECT_TRUE(hud("s_hint").visible() && hud("video_hint").visible());
    EXPECT_EQ(hud("ltxt").text(), "12");
    EXPECT_EQ(hud("txtobject_mc").currentFrame(), 3);
    EXPECT_TRUE(t.canTap(finishLevel()["moveX.mcNext"])) << "nothing of the last result stays behind";
}

TEST_F(PlaySymbols, TheChestSoundsAsItOpensAndRestsOnItsAmount) {
    continueWith();
    Clip& reward = finishLevel()["reward"];
    reward.show();
    // Five seconds let the box play out from frame 2. If it ran round again instead of resting,
    // the sounds would be counted more than once.
    reward["box"].gotoAndPlay(2);
    t.advance(5s);

    for (const char* sound : {"suitcase swooth", "sopen", "cashfall"}) {
        EXPECT_EQ(t.audio().timesPlayed(sound), 1) << sound;
    }
    EXPECT_EQ(reward["box.coina.ctxt"].text(), "7");
    EXPECT_TRUE(t.canTap(reward["box.claim"]));
    // While the reward is up, the way on to the next level stays blocked.
    EXPECT_FALSE(t.canTap((*level().mcGameCong())["moveX.mcNext"]));
}

}  // namespace
}  // namespace brindlemark
