// The feedback mail, the contact panel, and the registration for push notifications.
#include <gmock/gmock.h>

#include "tests/support/TestGame.h"

namespace brindlemark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Feedback, TheContactPanelOpensThePreparedMailAndTheMakersPages) {
    TestGame game;
    // The mail body quotes the installed version, so it is fixed here. Both expected texts below
    // contain 2.3.
    game.settings.CurrentVer = "2.3";
    game.launchToTitle();
    game.tap("setting_mc1");
    game.advance(1s);
    game.tap("settingPanels.Contact_Us");
    // The buttons are tapped in the order in which ElementsAre lists the addresses: the mail
    // first, then the four pages.
    for (const char* button : {"mailtarvo", "fbtarvo", "tweettarvo", "instatarvo", "Wapptarvo"}) {
        game.tap(std::string("mailpop.") + button);
    }
    const Settings& settings = game.settings;
    // This is a reference, so the mail opened later in German shows up in opened.back() without
    // asking the device again.
    const auto& opened = game.platform().device().openedUrls;
    EXPECT_THAT(
        opened,
        ElementsAre(
            "mailto:support@example.org?cc=games@example.org,quality@example.org,studio@example.org"
            "&subject=Regarding%20Issue%2FFeedback"
            "&body=Device%20OS%20%3A%20%0ADevice%20Manufacturer%20%3A%20%0ADevice%20Model%20%3A%20%0A%0A"
            "Hello%20TARVO%2C%0A%0AGame%3A%20brindlemark%20%0AFor%20Version%3A%202.3%0A%0A"
            "Write%20Your%20Issue%20%3A%20%0AFor%20Level%3A%20%0AComment%20%3A%20",
            settings.socialNetworkPage, settings.microblogPage, settings.photoSitePage,
            settings.messengerPage));

    // The language changes while the panel is already open. The next mail is German all the same,
    // so its text has to be put together at the tap and not when the panel opens. The umlaut
    // arrives as the two percent-encoded UTF-8 bytes %C3%BC.
    game.platform().stage().setLanguage(*languageNumber("german"));
    game.tap("mailpop.mailtarvo");
    EXPECT_THAT(opened.back(), HasSubstr("%0ASpiel%3A%20Brindlemark%0Af%C3%BCr%20Version%3A%202.3%0A"));
    game.tap("mailpop.btnClose");
    EXPECT_FALSE(game.shows("mailpop"));
}

// Whichever way the mail is asked for, a device that opens nothing names the mail application for it, and the
// browser for a page.
TEST(Feedback, AMailThatNothingOpensNamesTheMailApplication) {
    // toPanel lists the taps that lead from the title to a mail button, and panel is the path
    // prefix of that button, with its dot. The last way goes through the level list, where the
    // panel has a name of its own.
    struct Way {
        std::vector<std::string> toPanel;
        std::string panel;
    };
    const Way ways[]{{{"setting_mc1", "settingPanels.Contact_Us"}, "mailpop."},
                     {{"setting_mc1"}, "settingPanels."},
                     {{"levelbtn", "mMc2.level_mc.levels.contactbtn"}, "mailpop1."}};
    for (const Way& way : ways) {
        TestGame game;
        game.platform().device().opensUrls = false;
        game.launchToTitle();
        for (const std::string& button : way.toPanel) {
            game.tap(button);
            game.advance(1s);
        }
        for (const auto& [button, notice] : {std::pair{"mailtarvo", "mail"}, {"fbtarvo", "page"}}) {
            game.tap(way.panel + button);
            EXPECT_TRUE(game.shows(std::string("linkNotice.plate.") + notice)) << way.panel << button;
        }
    }
}

// One game goes through the rows as successive launches, so the order of the rows matters. The
// first and the last row both start undetermined, but the last expects no prompt, because the
// launch before it reported Denied.
TEST(Push, PermissionIsAskedForUntilItHasBeenDenied) {
    using enum PushAuthorisation;
    struct Launch {
        PushAuthorisation status;
        bool cloudMessaging;
        int prompts, registrations;
    };
    const Launch launches[]{{NotDetermined, true, 1, 0}, {Other, true, 0, 0},
                            {Authorised, true, 0, 1},    {Authorised, false, 0, 0},
                            {NotDetermined, true, 1, 0}, {Denied, true, 0, 0},
                            {NotDetermined, true, 0, 0}};
    TestGame game;
    for (const Launch& launch : launches) {
        // The difference of the two addresses is the row's index, which names the launch in a
        // failure. It works because the loop variable is a reference into the array.
        SCOPED_TRACE(&launch - launches);
        game.restart();
        // The fake is fetched after restart(), since its counts belong to one launch: the third
        // row registers once, and the fourth expects 0 again.
        FakePush& push = game.platform().push();
        push.status = launch.status;
        push.cloudMessaging = launch.cloudMessaging;
        game.launchToTitle();
        EXPECT_EQ(push.service.has_value(), launch.cloudMessaging);
        EXPECT_EQ(push.isHeard(), launch.cloudMessaging);
        EXPECT_EQ(push.prompts, launch.prompts);
        // A permission given during the run is used from the next launch on.
        if (launch.cloudMessaging) push.answer(Authorised);
        EXPECT_EQ(push.registrations, launch.registrations);
    }
}

}  // namespace
}  // namespace brindlemark
