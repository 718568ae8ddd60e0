// Every request of the game against a server that keeps silent and one that answers garbage: the game goes
// on, nothing is stored, and the next good answer works.
#include <httplib.h>

#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>

#include "tests/levelroad/Road.h"
#include "tests/support/Folders.h"
#include "tools/local-server/LocalServer.h"

namespace brindlemark {
namespace {

// Spoils one request of the game at a time and checks that play goes on, that nothing is kept from
// the bad answer, and that the same request works once the server is mended. Spoiler sits in front
// of the server's routes and looks up a mood by path. Each Kind tells the test how to cause its
// request, how to see that it worked and how to cause it again. The fixture joins server, spoiler
// and game, and its destructor must release the waiting requests before the game goes.
enum class Mood { Silent, Garbage, Missing };

// The same name serves for the package and the icon on the server, in different folders, and for
// the file that the game stores.
const std::string kPromotion = "newGamepromotionsize2new.pkg";
const std::string kLevel2 = "/android_assets1/NRandom_2.pkg";
const std::string kLevel2Fallback = "/brindlemark/androidassets/NRandom_2.pkg";

/// Spoils the answers for some paths of a server; the others it leaves to its routes.
class Spoiler {
public:
    // The handler runs ahead of all routes and keeps a pointer to this object, so no request may
    // arrive once it is destroyed.
    explicit Spoiler(httplib::Server& server) {
        server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            return answer(request, response);
        });
    }

    void spoil(const std::string& path, Mood mood) {
        const std::lock_guard lock(mutex_);
        moods_[path] = mood;
    }
    /// From now on. A request that is being kept waiting stays so, until the end.
    void mendAll() {
        const std::lock_guard lock(mutex_);
        moods_.clear();
    }
    // Wakes the silent requests. The flag is never taken back, so a silent request that comes
    // later is answered at once.
    void end() {
        const std::lock_guard lock(mutex_);
        ended_ = true;
        ending_.notify_all();
    }

private:
    using Outcome = httplib::Server::HandlerResponse;

    Outcome answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        const auto found = moods_.find(request.path);
        // Paths without a mood go on to the server's normal routes.
        if (found == moods_.end()) return Outcome::Unhandled;
        // Copied, because mendAll() may clear the map while a silent request waits, and the entry
        // found would then be gone.
        const Mood mood = found->second;
        switch (mood) {
            case Mood::Silent:
                // Waiting gives up the mutex, so other requests and mendAll() can proceed. The
                // condition also covers an end that came before the wait.
                ending_.wait(lock, [this] { return ended_; });
                response.status = 503;
                break;
            case Mood::Garbage:
                // Sent with a success status, so the game can tell only from the content that it
                // is useless. The bytes \xff and \xfe are not valid UTF-8.
                response.set_content("<html><body>Bad gateway \xff\xfe\x01<b", "text/html");
                break;
            case Mood::Missing:
                response.status = 404;
                break;
        }
        return Outcome::Handled;
    }

    std::mutex mutex_;
    std::condition_variable ending_;
    std::map<std::string, Mood> moods_;
    bool ended_ = false;
};

/// The build's content, with level 2's fixture package published as newer than the player's.
std::string contentFolder(const TemporaryFolder& folder) {
    // The tests work on a copy, so the two writes below do not alter the build's own folder. They
    // come after the copying, which would refuse to overwrite them.
    std::filesystem::copy(buildFolder() + "/content", folder.path(),
                          std::filesystem::copy_options::recursive);
    folder.write("android_assets1/NRandom_2.pkg", fixturePackage(2));
    // Version 2 here against the 1 in the player's record makes the stored package outdated.
    folder.write("android_assets1/LevelVersionCheck.xml", "<levels><L2>2</L2></levels>");
    return folder.path();
}

class HostileServer;

/// One kind of request: how the player makes it, what it leaves behind when it works, and how the player
/// makes it again once the server is good.
struct Kind {
    // Becomes part of the test's name, so it must be unique and consist of letters and digits.
    const char* name;
    std::string path;
    std::function<void(HostileServer&)> ask;
    // Must be false after the spoiled request and true after the good one, so it has to look at
    // something that the request alone brings about.
    std::function<bool(HostileServer&)> worked;
    std::function<void(HostileServer&)> askAgain;
    /// Answers 404, so that the spoiled path is the fallback.
    std::string refusing = {};
};

class HostileServer : public testing::TestWithParam<std::tuple<Kind, Mood>> {
public:
    HostileServer() {
        EXPECT_TRUE(server.start());
        game->settings = Settings{.server = server.url()};
        // The local server tells the real date, so the device's clock must agree with it. Today's gift is
        // taken.
        const auto realNow = std::chrono::system_clock::now().time_since_epoch();
        // Set before the presets below, which use the same moment as the time of the last gift.
        game->platform().device().setWallClock(
            std::chrono::duration_cast<std::chrono::milliseconds>(realNow));
        const auto now = std::chrono::duration<double>(realNow).count();
        game->presetAt(2, {{"LearderValue", 3}, {"L2", 1}, {"gift_opened_server_Time", now}});
        game->presetProgress(2);
    }
    ~HostileServer() override {
        // First the waiting server threads are let go, then the game closes its connections, and
        // only then do the members go, the server among them.
        spoiler.end();
        game.reset();  // or the server would wait for its open connections
    }

    Road& play() { return *game; }

    void launch() {
        game->launchToTitle();
        // Long enough for a silent transfer to pass the stall limit and be given up.
        game->advance(kPackageStallLimit + 1s);
    }
    void relaunch() {
        game->restart();
        launch();
    }
    void playLevel2() {
        game->launchToTitle();
        retry("start_mc");
    }
    // Serves for the first attempt as well as for later ones; it returns when a level is hosted or
    // a failure is shown.
    void retry(std::string_view button) {
        game->tap(button);
        game->waitUntil([this] { return game->hosts() || game->shows("loading.txtInfo1"); });
    }

    TemporaryFolder content;
    // The folder is filled while this member is being made, so the content is complete before the
    // constructor starts the server. The spoiler follows because it hooks into the server.
    LocalServer server{contentFolder(content)};
    Spoiler spoiler{server.http()};
    std::optional<Road> game{HeadlessOptions{.realHttp = true}};
};

// The paths are built from the string constants above, which must stay defined before this table.
const Kind kKinds[] = {
    {.name = "VersionList",
     .path = "/android_assets1/LevelVersionCheck.xml",
     .ask =
         [](HostileServer& test) {
             // The player holds version 1 and the list offers 2, so a list that was understood
             // shows in the removal of this file.
             test.play().files().write(packageFile(2), toBytes(fixturePackage(2)));
             test.launch();
         },
     .worked = [](HostileServer& test) { return !test.play().isStored(2); },
     .askAgain = &HostileServer::relaunch},
    {.name = "Package",
     .path = kLevel2,
     .ask = &HostileServer::playLevel2,
     .worked = [](HostileServer& test) { return test.play().hosts() && test.play().isStored(2); },
     .askAgain = [](HostileServer& test) { test.retry("loading.refresBtn"); }},
    {.name = "PackageFallback",
     .path = kLevel2Fallback,
     .ask = &HostileServer::playLevel2,
     .worked = [](HostileServer& test) { return test.play().hosts() && test.play().isStored(2); },
     .askAgain = [](HostileServer& test) { test.retry("loading.refresBtn"); },
     .refusing = kLevel2},
    {.name = "Date",
     .path = "/GetDate1.php",
     .ask =
         [](HostileServer& test) {
             // This record leaves out the time of the last gift, so a value above 0 later can only
             // come from the server's date.
             test.play().preset({{"lastEntryNo", 2}, {"gift_Timer_checked", true}});
             test.launch();
             // The gift panel stands in front of the title page and would catch the taps with
             // which the test tries the settings.
             test.play().tap("Daily_Gift.btnClose");
             test.play().tap("Daily_Gift.exit_pop.exit_btn");
         },
     .worked = [](HostileServer& test) { return test.play().saved().gift_opened_server_Time > 0; },
     // The check of another day, in the same run.
     .askAgain =
         [](HostileServer& test) {
             // Asks for the date again without a restart.
             test.play().shell().dailyReward.dailyreward();
             test.play().advance(1s);
         }},
    {.name = "PromotionFeed",
     .path = "/externaloffers/multipleoffers/newGamePromotion.xml",
     .ask = &HostileServer::launch,
     .worked = [](HostileServer& test) { return test.play().files().exists(kPromotion); },
     .askAgain = &HostileServer::relaunch},
    {.name = "PromotionPackage",
     .path = "/ingamepromotion/" + kPromotion,
     .ask = &HostileServer::launch,
     .worked = [](HostileServer& test) { return test.play().files().exists(kPromotion); },
     .askAgain = &HostileServer::relaunch},
    {.name = "PromotionIcon",
     .path = "/externaloffers/multipleoffers/" + kPromotion,
     .ask = &HostileServer::launch,
     .worked = [](HostileServer& test) { return test.play().shell().promotion.newgameswf(); },
     .askAgain = &HostileServer::relaunch},
    {.name = "VersionDocument",
     .path = "/verxml/brindlemarkrooms.xml",
     .ask = &HostileServer::launch,
     .worked = [](HostileServer& test) { return !test.play().shell().updateChecker.version1.empty(); },
     .askAgain = &HostileServer::relaunch},
};

TEST_P(HostileServer, TheGameGoesOnStoresNothingAndTakesTheNextGoodAnswer) {
    const auto& [kind, mood] = GetParam();
    spoiler.spoil(kind.path, mood);
    // With the first folder answering 404 the game turns to the second, which is the one being
    // spoiled.
    if (!kind.refusing.empty()) spoiler.spoil(kind.refusing, Mood::Missing);
    kind.ask(*this);
    // Stops here if the spoiled answer was accepted, since the second half would then prove
    // nothing.
    ASSERT_FALSE(kind.worked(*this));

    Road& road = play();
    // A failed package leaves the player on the loading page; the other requests run behind the
    // title page, where opening and closing the settings shows that the game still responds.
    if (road.state() == ShellState::GamePage) {
        EXPECT_TRUE(road.canTap("loading.refresBtn"));
        EXPECT_TRUE(road.canTap("loading.LHomebtn"));
    } else {
        EXPECT_EQ(road.state(), ShellState::Title);
        road.tap("setting_mc1");
        road.advance(1s);
        EXPECT_TRUE(road.shows("settingPanels"));
        road.tap("settingPanels.close_btn");
        road.advance(1s);
    }

    // Also lifts the refusal of the first folder, so the retry of the fallback case may be served
    // from there.
    spoiler.mendAll();
    kind.askAgain(*this);
    EXPECT_TRUE(kind.worked(*this));
}

// Tells only two moods apart, which is enough for the values in the suite below.
std::string caseName(const testing::TestParamInfo<std::tuple<Kind, Mood>>& info) {
    return std::string(std::get<Kind>(info.param).name) +
           (std::get<Mood>(info.param) == Mood::Silent ? "Silent" : "Garbage");
}

// Eight kinds with two moods give sixteen tests. Missing is not among them, as it only serves to
// steer the game to the second folder.
INSTANTIATE_TEST_SUITE_P(EveryRequest, HostileServer,
                         testing::Combine(testing::ValuesIn(kKinds),
                                          testing::Values(Mood::Silent, Mood::Garbage)),
                         caseName);

}  // namespace
}  // namespace brindlemark
