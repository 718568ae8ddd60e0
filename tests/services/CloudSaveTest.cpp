// Signing in, the leaderboard, and the cloud saved game with its popups.
#include <gmock/gmock.h>

#include "platform/record/Json.h"
#include "tests/support/TestGame.h"

namespace brindlemark {
namespace {

using testing::ElementsAre;
using Request = FakeCloudFiles::Request;
using Fault = FakeCloudFiles::Fault;

// The name under which the game creates its file in the cloud. The first check also accepts a copy
// under another name.
constexpr const char* kSaveFile = "brindlemarkroomsSaveFile";
// The two amounts differ, so the coin count alone tells whether the device's save or the cloud's
// is in force.
constexpr int kDeviceCoins = 70, kCloudCoins = 300;

// The levels are a Value so that a test can pass them as a number or as text. The "tcoin" entry
// matters: a copy without it is treated as damaged, however far ahead it is.
std::string cloudCopy(const Value& levels) {
    return encodeJson(Map{
        {"tcoin", 40}, {"LearderValue", levels}, {"TotalHintCount", kCloudCoins}, {"NewTotalKeyCount", 7}});
}

/// A device with 12 completed levels, on a network that is up.
struct CloudGame : TestGame {
    // The preset has to be in place before the launch. The empty answer on the reachability
    // address makes the network check succeed.
    CloudGame() {
        preset({{"LearderValue", 12}, {"TotalHintCount", kDeviceCoins}});
        platform().http().route(settings.reachabilityUrl, {});
    }

    FakeGameServices& services() { return platform().gameServices(); }
    FakeCloudFiles& cloud() { return services().cloud; }
    // Reads from the first file, so the cloud must hold at least one. Content that is not a JSON
    // object acts as an empty one, and the caller gets the value of an absent key.
    Value inCloud(const char* key) {
        return decodeJson(cloud().files.begin()->second).value_or(Value()).asMap().value_or(Map()).get(key);
    }
    Value storedCoins() { return stored().get("TotalHintCount"); }

    /// Returns with the first check over, and the cloud's counts of requests at zero.
    void launchSignedIn() {
        // The launch itself signs in and checks the cloud, so files and faults meant for that
        // first check must be set before this call.
        services().signedIn = true;
        launchToTitle();
        cloud().asked.clear();
    }
    void openSettings() {
        tap("setting_mc1");
        advance(1s);
    }
    void checkByHand() {
        // The settings stay open after a check, so a test can call this several times in a row.
        if (!shows("settingPanels")) openSettings();
        tap("settingPanels.LoadcloudSave");
        advance(1s);
    }
    // The default wait leaves time for the network check and the whole upload, so a caller can
    // look into the cloud right afterwards.
    void requestUpload(Time wait = 2s) {
        shell().cloudSave.CheckNetBeforeSave();
        advance(wait);
    }
    std::vector<std::string> counts() {
        std::vector<std::string> texts;
        // The cloud's levels, coins and keys come first, then the same three of the device. The
        // expected lists below rely on this order.
        for (const char* name : {"lvl_count", "coin_count", "key1.key_count", "lvl_count_local",
                                 "coin_count_local", "key2.key_count"}) {
            texts.push_back((*this)["SYNC_POP"][name].text());
        }
        return texts;
    }
};

TEST(SignIn, TheRankingButtonLeadsThroughThePromptToTheLeaderboard) {
    CloudGame game;
    game.launchToTitle();
    // The launch tries only the silent way. The player is asked only after tapping a button.
    EXPECT_THAT(game.services().signIns, ElementsAre(SignInMode::Silent));

    game.tap("showlead");
    game.services().playerAgrees = false;
    game.tap("loginpopup.loginBtn");
    game.advance(1s);
    // A refusal leaves the prompt open, so the same button can be tapped again.
    EXPECT_TRUE(game.shows("loginpopup"));
    EXPECT_FALSE(game.shows("RS_POP"));

    game.services().playerAgrees = true;
    game.tap("loginpopup.loginBtn");
    game.advance(2200ms);
    EXPECT_FALSE(game.shows("loginpopup"));
    // The popup is on the stage 2.2 seconds after the tap and gone after 3.
    EXPECT_GE(game["RS_POP"].stageBounds().y, 0);
    game.advance(800ms);
    EXPECT_FALSE(game.shows("RS_POP"));
    EXPECT_THAT(game.services().scores, ElementsAre(12));
    // Signing in also uploads the save. The count arrives as text here, so the first check must be
    // able to compare text as well as numbers.
    EXPECT_EQ(game.inCloud("LearderValue"), Value("12"));

    // Now that the player is signed in, the same button opens the leaderboard without the prompt.
    game.tap("showlead");
    EXPECT_THAT(game.services().boardsShown, ElementsAre(game.settings.Lead_ID));
}

TEST(SignIn, ADeviceWithoutWorkingServicesStaysSignedOut) {
    struct Case {
        Availability availability;
        bool serviceType;
        int errorDialogs;
    };
    // Only a problem that the user can resolve brings up the error dialog, and it does so once.
    const Case cases[]{{Availability::UserCanResolve, true, 1},
                       {Availability::Unavailable, true, 0},
                       {Availability::Available, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        CloudGame game;
        game.services().availability = c.availability;
        game.services().serviceType = c.serviceType;
        // With a remembered account a silent sign-in could succeed, so staying signed out shows
        // that none was tried.
        game.services().remembersAccount = true;
        game.launchToTitle();
        EXPECT_EQ(game.services().errorDialogs, c.errorDialogs);
        EXPECT_TRUE(game.services().signIns.empty());
        EXPECT_FALSE(game.shell().signIn.isSignedIn());
    }

    CloudGame game;
    // Without the services object the buttons must still respond. Each tap does nothing worse than
    // open or close the prompt, and the manual check shows no popup.
    game.platform().platform().gameServices = nullptr;
    game.launchToTitle();
    game.tap("showlead");
    game.tap("loginpopup.loginBtn");
    game.tap("loginpopup.clbtn");
    game.checkByHand();
    EXPECT_FALSE(game.shows("loginpopup") || game.shows("RT_POP"));
}

TEST(SignIn, SwitchingAccountChecksTheNewOneAfresh) {
    CloudGame game;
    game.cloud().files[kSaveFile] = cloudCopy(20);
    game.launchSignedIn();
    // The next account's copy has no counters, and must not inherit the ones just read.
    game.saved().LearderValue.set(15);
    game.cloud().files[kSaveFile] = R"({"tcoin": 40, "TotalHintCount": 1})";

    game.openSettings();
    game.tap("settingPanels.switchAcc");
    // Shortly after the switch the button offers to log in, and two seconds later the new account
    // is in.
    game.advance(200ms);
    EXPECT_TRUE(game.canTap("settingPanels.gplayLogin"));
    game.advance(2s);
    EXPECT_TRUE(game.canTap("settingPanels.switchAcc"));
    // The coins stay at 300, because the second account's copy with its single coin is not
    // adopted.
    EXPECT_EQ(game.storedCoins(), Value(kCloudCoins));
    EXPECT_EQ(game.inCloud("LearderValue"), Value(15));
    EXPECT_EQ(game.services().scores.size(), 1U);
}

TEST(SignIn, AnAnswerForTheAccountThatWasLeftDecidesNothing) {
    CloudGame game;
    game.launchSignedIn();
    game.openSettings();
    // Each request now takes 5 seconds, so after 6 the list has been answered and the opening of
    // the file is still pending. The assertion below makes sure that the switch falls into that
    // gap.
    game.cloud().delay = 5s;
    game.requestUpload(6s);
    ASSERT_EQ(game.cloud().asked[Request::Open], 1);

    game.services().playerAgrees = false;
    game.tap("settingPanels.switchAcc");
    // The pending answer arrives during these 20 seconds and must not lead to a save. The new
    // request asks the cloud nothing, as nobody is signed in, so the list count stays at 1.
    game.requestUpload(20s);
    EXPECT_EQ(game.cloud().asked[Request::List], 1);
    EXPECT_EQ(game.cloud().asked[Request::Save], 0);
}

TEST(CloudSave, TheFirstCheckTakesOnlyASoundCopyThatIsAhead) {
    // The device has 12 levels, so 13 is ahead and an equal 12 is not. The other copies are empty,
    // not an object, cut off in the middle, or without "tcoin".
    const std::pair<std::string, bool> copies[]{
        {cloudCopy(13), true},
        {cloudCopy("13"), true},
        {cloudCopy(12), false},
        {"", false},
        {"[13]", false},
        {"{\"tcoin\": 40, \"Lear", false},
        {R"({"LearderValue": 50, "TotalHintCount": 300})", false},
    };
    for (const auto& [content, adopted] : copies) {
        SCOPED_TRACE(content);
        CloudGame game;
        game.cloud().files["under any name"] = content;
        game.launchSignedIn();
        const Value coins = adopted ? kCloudCoins : kDeviceCoins;
        EXPECT_EQ(game.storedCoins(), coins);
        // A copy that is not adopted is replaced by the device's save, so both sides agree in
        // either case.
        EXPECT_EQ(game.inCloud("TotalHintCount"), coins);
        // The game writes to the file it found, whatever its name, and adds no second one.
        EXPECT_EQ(game.cloud().files.size(), 1U);
        EXPECT_FALSE(game.shows("SYNC_POP"));
    }
}

TEST(CloudSave, AnAutomaticUploadNeedsTheNetworkAndRunsOnce) {
    CloudGame game;
    game.launchSignedIn();
    ASSERT_TRUE(game.cloud().files.contains(kSaveFile));
    // The new amount differs from what the launch uploaded, so a later 75 in the cloud can only
    // come from this upload.
    game.saved().TotalHintCount.set(75);

    // An answer after 3.1 seconds comes too late to count as a working network, so the cloud is
    // not asked at all.
    game.platform().http().route(game.settings.reachabilityUrl, {.delay = 3100ms});
    game.requestUpload(60s);
    EXPECT_EQ(game.cloud().asked[Request::List], 0);

    game.platform().http().route(game.settings.reachabilityUrl, {});
    // Four requests within 250 milliseconds end in a single save, and the indicator is already
    // showing by then.
    for (const Time pause : {0ms, 100ms, 150ms, 0ms}) game.requestUpload(pause);
    EXPECT_TRUE(game.shows("saveMc"));
    game.advance(2s);
    EXPECT_EQ(game.cloud().asked[Request::Save], 1);
    EXPECT_EQ(game.inCloud("TotalHintCount"), Value(75));
    EXPECT_FALSE(game.shows("saveMc"));
}

TEST(CloudSave, NoFaultStopsTheNextUpload) {
    for (const Request request : {Request::List, Request::Open, Request::Create, Request::Save}) {
        for (const Fault fault : {Fault::Error, Fault::Conflict, Fault::Silence}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(request) << " " << static_cast<int>(fault));
            CloudGame game;
            game.launchSignedIn();
            // The game creates a file only if the cloud has none, so this fault is reached only
            // after the files are cleared.
            if (request == Request::Create) game.cloud().files.clear();
            game.cloud().faults[request] = fault;
            // A silent cloud gives no answer to react to, so the indicator goes away only after a
            // longer wait.
            game.requestUpload(fault == Fault::Silence ? 9100ms : 2s);
            // Shows that the faulty request was really made; otherwise the rest would pass without
            // testing anything.
            EXPECT_GT(game.cloud().asked[request], 0);
            EXPECT_FALSE(game.shows("saveMc"));
            // Together with the wait above this makes 31.1 seconds, after which the unanswered
            // request must no longer hold up a new upload.
            if (fault == Fault::Silence) game.advance(22s);

            game.cloud().faults.clear();
            game.saved().TotalHintCount.set(75);
            game.requestUpload();
            // This ends the test before inCloud would look for a first file that is not there.
            ASSERT_FALSE(game.cloud().files.empty());
            EXPECT_EQ(game.inCloud("TotalHintCount"), Value(75));
        }
    }
}

TEST(CloudChooser, ACopyThatIsAheadBlocksUploadsAndAsksOnceOnTheTitle) {
    CloudGame game;
    game.launchSignedIn();
    // The cloud moves ahead, 13 levels to 12, after the launch has made its check, as if another
    // device had played.
    game.cloud().files[kSaveFile] = cloudCopy(13);
    game.tap("levelbtn");
    game.requestUpload();
    EXPECT_FALSE(game.shows("SYNC_POP"));

    // Away from the title the upload is held back without a word. Back on it, the next request
    // opens the chooser, with frame 2 for a cloud that is ahead.
    game.shell().timeline.goTo(ShellState::Title);
    game.requestUpload();
    EXPECT_EQ(game["SYNC_POP.cloud_alert"].currentFrame(), 2);
    // Closing the chooser counts as an answer, so a later request does not ask again. Still
    // nothing is saved, since the cloud remains ahead.
    game.tap("SYNC_POP.btnClose");
    game.requestUpload();
    EXPECT_FALSE(game.shows("SYNC_POP"));
    EXPECT_EQ(game.cloud().asked[Request::Save], 0);

    // A check by hand asks again even after that. "No" leads back to the chooser, and "yes"
    // confirms the side that was tapped last, here the local one, which then overwrites the cloud.
    game.checkByHand();
    game.tap("SYNC_POP.LoadcloudSave");
    game.tap("SYNC_POP.alert.no");
    game.tap("SYNC_POP.LoadcloudSave");
    game.tap("SYNC_POP.LoadlocalSave");
    game.tap("SYNC_POP.alert.yes");
    game.advance(1s);
    EXPECT_EQ(game.storedCoins(), Value(kDeviceCoins));
    EXPECT_EQ(game.inCloud("TotalHintCount"), Value(kDeviceCoins));
}

TEST(CloudChooser, TheManualCheckOffersEvenACopyThatIsBehindButNeverADamagedOne) {
    CloudGame game;
    game.launchSignedIn();
    // The copy claims 50 levels but lacks "tcoin", so it is shown as zeros and its button cannot
    // be tapped.
    game.cloud().files[kSaveFile] = R"({"LearderValue": 50})";
    game.checkByHand();
    EXPECT_THAT(game.counts(), ElementsAre("0", "0", "0", "12", "70", "0"));
    EXPECT_FALSE(game.canTap("SYNC_POP.LoadcloudSave"));
    game.tap("SYNC_POP.btnClose");

    game.cloud().files[kSaveFile] =
        R"({"tcoin": 40, "LearderValue": 2, "TotalHintCount": -5, "NewTotalKeyCount": -100})";
    game.checkByHand();
    EXPECT_THAT(game.counts(), ElementsAre("2", "0", "0", "12", "70", "0")) << "a debt shows as none";
    game.tap("SYNC_POP.btnClose");

    game.cloud().faults[Request::List] = Fault::Error;
    game.checkByHand();
    // A failed check shows a popup with only the first text and no close button. It leaves by
    // itself within 20 seconds of the tap, counting the second spent in checkByHand.
    EXPECT_TRUE(game.shows("RT_POP.txt1"));
    EXPECT_FALSE(game.shows("RT_POP.txt2") || game.shows("RT_POP.btnClose"));
    game.advance(19s);
    EXPECT_FALSE(game.shows("RT_POP"));

    game.cloud().faults.clear();
    // With 3 levels to 12 the copy is behind. An automatic check would not offer it, but the
    // manual one does, with frame 1 of the alert.
    game.cloud().files[kSaveFile] = cloudCopy(3);
    game.checkByHand();
    EXPECT_FALSE(game.shows("RT_POP"));
    EXPECT_EQ(game["SYNC_POP.cloud_alert"].currentFrame(), 1);
    EXPECT_THAT(game.counts(), ElementsAre("3", "300", "7", "12", "70", "0"));
    game.tap("SYNC_POP.LoadcloudSave");
    game.tap("SYNC_POP.alert.yes");
    // Taking the cloud's copy has effect at once: no time passes between the tap and the new coins
    // in the store and on the screen.
    EXPECT_EQ(game.storedCoins(), Value(kCloudCoins));
    EXPECT_EQ(game["coins_mc.txtCoins"].text(), "300");
    EXPECT_TRUE(game.shows("RS_POP"));
}

TEST(CloudIndicators, TheSaveIndicatorShowsOnlyToAPlayerWhoIsSignedIn) {
    for (const bool signedIn : {false, true}) {
        CloudGame game;
        game.services().signedIn = signedIn;
        game.launchToTitle();
        // The indicator is asked for in both rounds, but without an account it neither appears nor
        // plays. With one it shows after a second and is gone after ten.
        game.shell().cloudIndicators.CheckTimeToSave();
        game.advance(1s);
        EXPECT_EQ(game.shows("saveMc"), signedIn);
        EXPECT_EQ(game["saveMc.mc"].isPlaying(), signedIn);
        game.advance(9s);
        EXPECT_FALSE(game.shows("saveMc"));
    }
}

TEST(CloudChooser, ACloudThatKeepsSilentLeavesTheGameAsItWasAndTheNextCheckWorks) {
    for (const Request request : {Request::List, Request::Open}) {
        SCOPED_TRACE(static_cast<int>(request));
        CloudGame game;
        game.cloud().files[kSaveFile] = cloudCopy(20);
        // The fault is set before the launch, so the first check hangs too, and the title must
        // still be reached.
        game.cloud().faults[request] = Fault::Silence;
        game.launchSignedIn();
        game.checkByHand();
        EXPECT_TRUE(game.shows("RT_POP"));
        // After 20 seconds the popup ends without a chooser, and the device keeps its 70 coins.
        // Once the cloud answers again, the next check offers its copy.
        game.advance(20s);
        EXPECT_FALSE(game.shows("RT_POP"));
        EXPECT_FALSE(game.shows("SYNC_POP"));
        EXPECT_EQ(game.storedCoins(), Value(kDeviceCoins));

        game.cloud().faults.clear();
        game.checkByHand();
        EXPECT_THAT(game.counts(), ElementsAre("20", "300", "7", "12", "70", "0"));
        game.tap("SYNC_POP.LoadcloudSave");
        game.tap("SYNC_POP.alert.yes");
        EXPECT_EQ(game.storedCoins(), Value(kCloudCoins));
    }
}

// What a broken proxy or a half-written upload leaves in the cloud is not a saved game: it is never offered,
// and the next good copy is.
TEST(CloudChooser, AGarbledCloudCopyIsNeverOfferedAndTheNextGoodOneIs) {
    // The samples are an error page with bytes that are not valid UTF-8, JSON cut off in the
    // middle, and an empty file.
    for (const char* garbled :
         {"<html><body>Bad gateway \xff\xfe\x01<b", "{\"tcoin\": 40, \"TotalHint", ""}) {
        SCOPED_TRACE(garbled);
        CloudGame game;
        game.launchSignedIn();
        game.cloud().files[kSaveFile] = garbled;
        game.checkByHand();
        // The test accepts both ways of not offering the copy: no chooser, or a chooser whose
        // cloud button cannot be tapped. For the same reason the close button below is tapped only
        // if it is there.
        EXPECT_FALSE(game.canTap("SYNC_POP.LoadcloudSave")) << testing::PrintToString(game.counts());
        EXPECT_EQ(game.storedCoins(), Value(kDeviceCoins));
        if (game.shows("SYNC_POP.btnClose")) game.tap("SYNC_POP.btnClose");

        // The open settings and the failed check must leave nothing behind that keeps this good
        // copy from being shown and loaded.
        game.cloud().files[kSaveFile] = cloudCopy(20);
        game.checkByHand();
        EXPECT_THAT(game.counts(), ElementsAre("20", "300", "7", "12", "70", "0"));
        game.tap("SYNC_POP.LoadcloudSave");
        game.tap("SYNC_POP.alert.yes");
        EXPECT_EQ(game.storedCoins(), Value(kCloudCoins));
    }
}

}  // namespace
}  // namespace brindlemark
