// The promotion feed and its package, the version document, and the news panel that shows them.
#include <gmock/gmock.h>

#include "platform/package/PackageFormat.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestSources.h"

namespace brindlemark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The name is part of both download addresses and, with .pkg added, the name of the stored file.
const std::string kPackage = "newGamepromotionsize2new";
const std::string kCloudFolder = "externaloffers/multipleoffers/";
const std::string kFeed = kCloudFolder + "newGamePromotion.xml?";
const std::string kCloudCopy = kCloudFolder + kPackage + ".pkg?";
const std::string kFirstCopy = "ingamepromotion/" + kPackage + ".pkg?";
const std::string kVersions = "verxml/brindlemarkrooms.xml?";

// The value travels in the id attribute, so element("PromoID", "air.other") gives <PromoID
// id='air.other'/>. Nothing is escaped: an id with an apostrophe, an ampersand or a less-than sign
// would make the document malformed.
std::string element(const std::string& name, const std::string& id) {
    return "<" + name + " id='" + id + "'/>";
}

/// Three levels are completed, and the servers offer what the build made for the local server.
struct NewsGame : TestGame {
    explicit NewsGame(const Map& keys = {}) {
        // The copy keeps the caller's map unchanged. LearderValue is set last and so wins over a
        // value in keys. The three levels are needed because the title shows the news button from
        // three completed levels on.
        Map record = keys.copy();
        record.set("LearderValue", 3);
        preset(record);
        platform().http().serveFolder(settings.server, buildFolder() + "/content");
    }

    // Puts one reply in place of what the served folder has at that address. It must come before
    // the launch or the call that asks for the address.
    void answer(const std::string& address, FakeAnswer reply) {
        platform().http().route(settings.server + address, std::move(reply));
    }
    void serveFeed(const std::string& elements) { answer(kFeed, {.body = "<feed>" + elements + "</feed>"}); }
    void openNews() {
        launchToTitle();
        tap("newsbtn");
        advance(1s);
    }
    std::vector<std::string>& opened() { return platform().device().openedUrls; }
    bool hasStoredPackage() { return files().exists(kPackage + ".pkg"); }
};

TEST(News, ThePanelShowsWhatTheLocalServerAnnounces) {
    NewsGame game;
    game.openNews();
    EXPECT_TRUE(game.shows("exm"));
    EXPECT_TRUE(game.shows("Newspanel.gamebar.ic.newgame1"));
    EXPECT_FALSE(game.shows("Newspanel.reach") || game.shows("VersionCheckPanel"));
    EXPECT_TRUE(game.hasStoredPackage());

    // The launch has logged events of its own. They are dropped so that the exact list below holds
    // just what the two taps cause.
    game.platform().analytics().events.clear();
    game.tap("Newspanel.gamebar.N1");
    game.tap("Newspanel.newupdate.updatemc");
    EXPECT_THAT(game.opened(), ElementsAre(testing::EndsWith("mothlightfair"), game.settings._urlStr));
    EXPECT_THAT(game.platform().analytics().summary(),
                ElementsAre("MORE_GAMES more_newspage", "TITLE_MOREGAMESNEW The Mothlight Fair news",
                            "RATE RateLevel"));
    game.tap("Newspanel.close_btn");
    EXPECT_FALSE(game.shows("Newspanel"));
}

// Get leads to the new game's page and Update to this game's; a device without a browser opens neither, and
// the notice blames the browser, not the mail application.
TEST(News, ALinkThatNothingOpensSaysSo) {
    NewsGame game;
    game.platform().device().opensUrls = false;
    game.openNews();
    for (const char* button : {"Newspanel.gamebar.N1", "Newspanel.newupdate.updatemc"}) {
        game.tap(button);
        EXPECT_TRUE(game.shows("linkNotice.plate.page")) << button;
        EXPECT_FALSE(game.shows("linkNotice.plate.mail")) << button;
        // The notice has to be gone before the next round, or the second button would pass on the
        // notice that the first one raised.
        game.advance(5s);
        EXPECT_FALSE(game.shows("linkNotice")) << button;
    }
}

TEST(News, EachBarStepsThroughItsListAndStaysAtTheEnd) {
    // 99 lies beyond the list of the first bar. Its tap must open the last entry instead of
    // reading past the end.
    NewsGame game({{"fpromonews1", 99}});
    game.openNews();
    game.tap("Newspanel.gamebar1.N1");
    EXPECT_THAT(game.opened(), ElementsAre(game.settings.moreGames1.back().storePage));

    // Index 3 stands twice because the step after the last entry stays there. The saved number
    // counts from one, so entry 3 is shown on frame 4, and the record ends at 4 after five taps.
    // The panel itself changes to frame 2 once this last entry is reached.
    for (const std::size_t entry : {0U, 1U, 2U, 3U, 3U}) {
        const OtherGame& expected = game.settings.moreGames2.at(entry);
        EXPECT_EQ(game["Newspanel"].currentFrame(), entry == 3 ? 2 : 1);
        EXPECT_EQ(game["Newspanel.gamebar2.m1"].currentFrame(), static_cast<int>(entry) + 1);
        game.tap("Newspanel.gamebar2.N1");
        EXPECT_EQ(game.opened().back(), expected.storePage);
        EXPECT_EQ(game.platform().analytics().summary().back(), "MOREGAME_NEWS " + expected.name);
    }
    EXPECT_EQ(game.saved().record.sharedobj3.get("fpromonews2"), Value(4));
}

TEST(News, ABadFeedChangesNothing) {
    // The elements would announce a game, a package and an update if they were believed, so a
    // reply that is wrongly accepted shows itself in the checks below.
    const std::string everything = element("NewGameLaunch", "YES") + element("Grimspire", "1") +
                                   element("Quenmoorv7", "9") + element("UpdatePanel", "YES");
    // The first body is complete but comes with status 404, the second lacks its closing tag, and
    // the third is well formed but padded with 2 << 20 spaces, which is 2,097,152 bytes.
    const FakeAnswer answers[]{
        {.status = 404, .body = "<feed>" + everything + "</feed>"},
        {.body = "<feed>" + everything},
        {.body = "<feed>" + everything + std::string(2 << 20, ' ') + "</feed>"},
    };
    for (const FakeAnswer& bad : answers) {
        NewsGame game;
        game.answer(kFeed, bad);
        game.answer(kVersions, bad);
        game.openNews();
        EXPECT_FALSE(game.shows("exm") || game.shows("Newspanel.gamebar") ||
                     game.shows("Newspanel.newupdate"));
        EXPECT_EQ(game.platform().http().timesAsked(kPackage), 0);
        EXPECT_TRUE(game.canTap("Newspanel.reach.mailtarvo"));
    }
}

TEST(News, AFeedsLinkOpensOnlyInTheBrowser) {
    // The contact panel does open a mailto address, but a link that comes from the feed may not
    // use that scheme, nor name a local file. An empty link opens nothing either.
    for (const char* link : {"mailto:somebody@example.org", "file:///etc/passwd", ""}) {
        NewsGame game;
        game.serveFeed(element("NewGameLaunch", "YES") + element("NewGamelink", link));
        game.openNews();
        game.tap("Newspanel.gamebar.N1");
        EXPECT_THAT(game.opened(), IsEmpty()) << link;
    }
}

TEST(Promotion, ThePackagesVersionFollowsTheDaysSinceTheFirstCheck) {
    struct Case {
        std::chrono::milliseconds elapsed;
        const char* early;
        int version;
    };
    // The saved version is 3 at the start. Before 48 hours the early number counts, and from
    // exactly 48 hours on the 6. A clock set back by an hour still counts as early, 4.9 is cut to
    // 4, and a text that is no number leaves the 3 in place.
    const Case cases[]{{0h, "4.9", 4}, {-1h, "4", 4}, {48h - 1ms, "4", 4},
                       {48h, "4", 6},  {0h, "3", 3},  {0h, "x", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        NewsGame game({{"FullPromotion", 3}});
        // The launch gets a feed without versions. It notes the time of the first check in entry
        // but fetches no package, so a stored package at the end can only come from the second
        // check.
        game.serveFeed("");
        game.launchToTitle();
        const auto firstCheck = std::chrono::milliseconds(static_cast<std::int64_t>(game.saved().entry));
        // The wall clock is set relative to the saved first check and not to the current time,
        // which makes the 48-hour limit exact to the millisecond.
        game.platform().device().setWallClock(firstCheck + c.elapsed);
        game.serveFeed(element("Grimspire", c.early) + element("RoomsBrindleMark", "6"));
        game.shell().promotion.newgamepromotionHandler();
        game.advance(1s);
        EXPECT_EQ(game.saved().FullPromotion, c.version);
        EXPECT_EQ(game.hasStoredPackage(), c.version > 3);
    }
}

TEST(Promotion, OnlyNotFoundSendsTheDownloadToTheCloudCopy) {
    // Only the first address fails, and the served folder still holds the cloud copy. The 404 is
    // made good from there and logged once, while 403 and 0 end the download.
    for (const int status : {404, 403, 0}) {
        NewsGame game;
        game.answer(kFirstCopy, {.status = status});
        game.launchToTitle();
        EXPECT_EQ(game.hasStoredPackage(), status == 404);
        EXPECT_EQ(game.platform().analytics().summary("CLOUD_SERVER").size(), status == 404 ? 1U : 0U);
        EXPECT_THAT(game.platform().analytics().summary("MORLO"), IsEmpty());
    }
}

TEST(Promotion, TheIconIsLoadedForAnotherGameAndRenewedFromTheThirdLaunch) {
    struct Case {
        int earlierLaunches;
        std::string launch, id;
        int loads;
    };
    // With one earlier launch this is the second, and the repeated call brings no further request.
    // With two earlier launches it is the third, and the cloud copy is asked for three times. A
    // feed that says NO, or that names this game's own id, causes no request.
    const Case cases[]{{1, "YES", "air.other", 1},
                       {2, "YES", "air.other", 3},
                       {2, "NO", "air.other", 0},
                       {2, "YES", Settings().MyAirID, 0}};
    for (const Case& c : cases) {
        NewsGame game({{"SessionNumber", c.earlierLaunches}});
        game.serveFeed(element("NewGameLaunch", c.launch) + element("PromoID", c.id));
        game.launchToTitle();
        game.shell().promotion.newGamePromotion();
        game.advance(1s);
        EXPECT_EQ(game.platform().http().timesAsked(kCloudCopy), c.loads) << &c - cases;
    }
}

TEST(Promotion, APackageBringsNoCodeAndReplacesNoSymbol) {
    // The layout also defines a symbol named shell, which the game itself has. The last check of
    // the loop finds the Title label on the game's own shell, so the package has not replaced it.
    const std::string layout =
        R"(<layout><symbol name="newgame1" export="true"/><symbol name="shell" export="true"/></layout>)";
    const ZipFiles files = TestSources({{"layouts/icon.xml", layout}}).pack(kPackage);
    ZipFiles withModule = files;
    // This package is signed correctly and is refused for the module file alone.
    withModule[kModuleFile] = "code";
    Bytes forged = signedPackage(files);
    // One bit is changed after the signing, so the content is the accepted one and only the check
    // of the package can refuse it.
    forged.front() ^= 1;

    const std::pair<Bytes, bool> packages[]{
        {signedPackage(files), true}, {signedPackage(withModule), false}, {forged, false}};
    for (const auto& [bytes, accepted] : packages) {
        NewsGame game;
        game.answer(kFirstCopy, {.body = toText(bytes)});
        // Both addresses give the same bytes. Otherwise a refused first copy could be made good by
        // the package in the served folder, and the refusal would not be seen.
        game.answer(kCloudCopy, {.body = toText(bytes)});
        game.openNews();
        EXPECT_EQ(game.shows("Newspanel.gamebar"), accepted);
        EXPECT_EQ(game.hasStoredPackage(), accepted);
        EXPECT_EQ(game.saved().FullPromotion, accepted ? 1 : 0);
        EXPECT_TRUE(game.shell().symbols.getClass("shell")->hasLabel("Title"));
    }
}

TEST(UpdateChecker, OffersOnlyANewerVersionThatTheDocumentAllows) {
    struct Case {
        const char *installed, *published, *allowed;
        bool offered;
    };
    // Versions are compared as numbers: 2.40 equals 2.4, and 2.10 is 2.1 and so lower than 2.9. A
    // text such as soon is no version at all.
    const Case cases[]{{"2.3", "2.4", "YES", true},
                       {"2.3", "2.4", "NO", false},
                       {"2.4", "2.40", "YES", false},
                       {"2.9", "2.10", "YES", false},
                       {"2.3", "soon", "YES", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        NewsGame game;
        game.settings.CurrentVer = c.installed;
        game.answer(kVersions, {.body = "<v>" + element("Quenmoorv7", c.published) +
                                        element("UpdatePanel", c.allowed) + "</v>"});
        game.launchToTitle();
        EXPECT_EQ(game.shows("VersionCheckPanel"), c.offered);
        // The mark is on file as soon as the panel is offered, before a button in it is tapped. A
        // later launch brings the reward on the strength of it.
        EXPECT_EQ(game.stored().get("IsUpdateClicked") == Value(true), c.offered);
        EXPECT_EQ(game.platform().http().timesAsked(kVersions), 1);
        if (!c.offered) continue;

        game.tap("VersionCheckPanel.goStoreBtn");
        game.tap("VersionCheckPanel.closeBtn");
        EXPECT_THAT(game.opened(), ElementsAre(game.settings._urlStr));
        EXPECT_THAT(game.platform().analytics().summary(), testing::Contains("RATE RateLevel"));
        EXPECT_FALSE(game.shows("VersionCheckPanel") || game.shows("rewardPanel"));
    }
}

TEST(UpdateChecker, ADocumentThatArrivesOnTheTitleStillBringsTheRewardOrTakesItAway) {
    for (const bool published : {true, false}) {
        // The mark says that an update was offered earlier. The reward is due when the document
        // names the installed version, and not when it names 0.1. The delay of nine seconds brings
        // the document after the title is up.
        NewsGame game({{"IsUpdateClicked", true}});
        const std::string version = published ? game.settings.CurrentVer : "0.1";
        game.answer(kVersions, {.body = "<v>" + element("Quenmoorv7", version) + "</v>", .delay = 9s});
        game.launchToTitle();
        EXPECT_FALSE(game.shows("rewardPanel"));
        // The panel is put into the opposite of the expected state, so that the check after the
        // delay can only pass if the document's arrival changes it.
        game["rewardPanel"].setVisible(!published);
        game.advance(9s);
        EXPECT_EQ(game.shows("rewardPanel"), published);
    }
}

}  // namespace
}  // namespace brindlemark
