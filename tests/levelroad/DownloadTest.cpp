// Downloads from a real server on loopback, good and bad, and the version list.
#include <httplib.h>

#include <mutex>

#include "tests/levelroad/Road.h"
#include "tests/support/Folders.h"
#include "tests/support/SilentServer.h"
#include "tools/local-server/LocalServer.h"

namespace brindlemark {
namespace {

using testing::ElementsAre;
using Answer = std::function<void(httplib::Response&)>;

// Runs the game against an HTTP server on loopback and checks which packages it stores and runs,
// and what the player sees when a download fails. The small functions at the top build answers;
// the fixture's two routes look up the current answer at each request and note which folder was
// asked. A test sets the answers, plays, and waits until either a level is hosted or the message
// of a failure is shown. Reading the list of asked folders also empties it, so every check covers
// the requests since the one before.
Answer status(int code) {
    return [code](httplib::Response& response) { response.status = code; };
}

// The content is captured by value, because the answer is called on a server thread long after the
// caller's string may be gone.
Answer body(std::string content) {
    return
        [content](httplib::Response& response) { response.set_content(content, "application/octet-stream"); };
}

void goodPackage(httplib::Response& response) {
    body(fixturePackage(2))(response);
}

// A well-formed package under the wrong name, so that only a check of which level it belongs to
// can refuse it.
void anotherLevel(httplib::Response& response) {
    body(fixturePackage(3))(response);
}

// Flips the lowest bit of the middle byte. The length stays the same, so the size alone cannot
// give it away. The package must not be empty.
std::string altered(std::string package) {
    package[package.size() / 2] ^= 1;
    return package;
}

void alteredPackage(httplib::Response& response) {
    body(altered(fixturePackage(2)))(response);
}

// Announces the full size, sends the first half and returns false, which makes httplib drop the
// connection. The lambda holds its own copy of the package, since it runs after this handler has
// returned.
void cutShort(httplib::Response& response) {
    const std::string package = fixturePackage(2);
    response.set_content_provider(package.size(), "application/octet-stream",
                                  [package](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(package.data(), package.size() / 2);
                                      return false;
                                  });
}

/// A player with progress in level 2, and a server whose two folders answer for that level as they are told.
class Download : public testing::Test {
protected:
    Download() {
        for (const int level : {2, 3})
            fixturePackage(level);  // made here, for the server's threads only to read
        route("/android_assets1/NRandom_2.pkg", "primary", primary_);
        route("/brindlemark/androidassets/NRandom_2.pkg", "fallback", fallback_);
        EXPECT_TRUE(server->start());
        game.settings = Settings{.server = server->url()};
        game.settings.dateUrl = server->url() + "no-date";  // no daily gift in front of Play
        // Level 2 is not the packaged level, so Play has to download it, and the stored progress
        // shows later whether the player was taken back to the right room.
        game.presetAt(2);
        game.presetProgress(2);
    }

    // Takes effect from the next request, because the routes refer to the two members and not to
    // copies. The second folder refuses unless told otherwise.
    void answer(Answer primary, Answer fallback = status(404)) {
        const std::lock_guard lock(mutex_);
        primary_ = std::move(primary);
        fallback_ = std::move(fallback);
    }
    /// The folders asked since the last call.
    std::vector<std::string> asked() {
        const std::lock_guard lock(mutex_);
        // Hands over the list and leaves an empty one, so a forgotten call lets old requests leak
        // into the next check.
        return std::exchange(asked_, {});
    }
    void tapAndWait(std::string_view button) {
        game.tap(button);
        // Success and failure both end the wait; the caller checks which of them came.
        game.waitUntil([this] { return game.hosts() || game.shows("loading.txtInfo1"); });
    }
    void play() {
        game.launchToTitle();
        tapAndWait("start_mc");
    }
    // "main2" is the room in the preset progress. A level that started afresh would be at another
    // label.
    bool continuedInItsRoom() { return game.hosts() && game.level().isAt("main2"); }
    void publishVersions(std::string_view list) {
        content.write("android_assets1/LevelVersionCheck.xml", list);
    }

private:
    // The reply is kept by reference, so it must outlive the server, while the folder name is
    // copied because its argument is a temporary.
    void route(const std::string& path, const std::string& folder, const Answer& reply) {
        server->http().Get(path,
                           [this, folder, &reply](const httplib::Request&, httplib::Response& response) {
                               // Held while the answer runs, so that answer() cannot replace the
                               // function in the middle of a call.
                               const std::lock_guard lock(mutex_);
                               asked_.push_back(folder);
                               reply(response);
                           });
    }

    // These members come before the server and are therefore destroyed after it, when its threads
    // no longer use them.
    std::mutex mutex_;
    Answer primary_ = goodPackage, fallback_ = status(404);
    std::vector<std::string> asked_;

protected:
    TemporaryFolder content;
    // Optional, so that a test can stop the server with reset(). It must follow the folder, whose
    // path it takes.
    std::optional<LocalServer> server{content.path()};
    Road game{HeadlessOptions{.realHttp = true}};
};

TEST_F(Download, ALevelIsFetchedOnceAndThenLoadsWithTheServerStopped) {
    play();
    EXPECT_TRUE(continuedInItsRoom());
    EXPECT_THAT(asked(), ElementsAre("primary"));
    EXPECT_THAT(game.platform().analytics().summary("MORLO"), ElementsAre("MORLO_GAME_SERVER Level2"));

    // Stopped before the restart, so the second run can only use the stored package.
    server.reset();
    game.restart();
    play();
    EXPECT_TRUE(continuedInItsRoom());
}

TEST_F(Download, ARefusalFallsBackToTheSecondFolder) {
    for (const int refusal : {404, 403}) {
        answer(status(refusal), goodPackage);
        play();
        EXPECT_TRUE(continuedInItsRoom()) << refusal;
        EXPECT_THAT(asked(), ElementsAre("primary", "fallback"));
        EXPECT_THAT(game.platform().analytics().summary("CLOUD_SERVER"), ElementsAre("CLOUD_SERVER Level2"));
        game.restart();
        // Without this the next refusal would find a stored package and ask nobody.
        game.files().remove(packageFile(2));
    }
}

// Only 403 and 404 lead to the second folder. Any other failure ends the attempt after one
// request.
TEST_F(Download, WhatFailsIsNeitherStoredNorRunAndTheRetryStartsFromThePrimaryFolder) {
    struct Case {
        const char* name;
        Answer primary;
        Answer fallback;  ///< empty when it must not be asked
        const char* message = "could not be loaded";
    };
    const Case cases[] = {
        {"500", status(500)},
        {"cut short", cutShort},
        {"empty", body("")},
        {"altered", alteredPackage},
        {"another level's", anotherLevel},
        {"in neither folder", status(404), status(404), "not available yet"},
        {"fallback 500", status(403), status(500)},
        {"fallback altered", status(404), alteredPackage},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.name);
        // Where the second folder must not be asked, it holds a good package: a game that asked it
        // anyway would host the level and fail the next assertion.
        answer(bad.primary, bad.fallback ? bad.fallback : goodPackage);
        play();
        ASSERT_FALSE(game.hosts());
        EXPECT_FALSE(game.isStored(2));
        EXPECT_THAT(game["loading.txtInfo1.txt"].text(), testing::HasSubstr(bad.message));
        EXPECT_FALSE(game.shows("loading.loadTxt"));
        EXPECT_TRUE(game.canTap("loading.LHomebtn"));
        // A minute after the failure the weak network note must still not have come, since no
        // download is running that it could speak of.
        game.advance(60s);
        EXPECT_FALSE(game.shows("loading.weak"));
        // Also empties the list, so that the check after the retry sees only the retry.
        EXPECT_EQ(asked().size(), bad.fallback ? 2 : 1);

        answer(goodPackage);
        tapAndWait("loading.refresBtn");
        EXPECT_THAT(asked(), ElementsAre("primary"));
        EXPECT_TRUE(continuedInItsRoom());
        game.restart();
        game.files().remove(packageFile(2));
    }
}

TEST_F(Download, ARefusedConnectionFailsAndLosesNoProgress) {
    // Nothing listens on the port any more, so the connection is refused at once instead of
    // running into a timeout.
    server.reset();
    play();
    EXPECT_TRUE(game.canTap("loading.refresBtn"));
    game.tap("loading.LHomebtn");
    game.advance(500ms);
    EXPECT_EQ(game.state(), ShellState::SelectionLevel);
    EXPECT_EQ(game.storedProgress(2).get("labelname"), "main2");
}

TEST_F(Download, ASilentServerEndsInTheRetryAndTheWayHomeEveryTime) {
    const SilentServer silent;
    // Only the package address is redirected, so the silence concerns the download alone.
    game.settings.srcUrl = silent.url();
    play();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_FALSE(game.hosts());
        EXPECT_FALSE(game.isStored(2));
        EXPECT_FALSE(game.shows("loading.loadTxt"));
        EXPECT_TRUE(game.canTap("loading.refresBtn"));
        EXPECT_TRUE(game.canTap("loading.LHomebtn"));
        if (attempt == 1) {
            game.tap("loading.refresBtn");
            // The way home disappears as the retry begins and must be back when it has failed too,
            // which the second round checks.
            EXPECT_FALSE(game.shows("loading.LHomebtn"));
            game.waitUntil([this] { return game.shows("loading.txtInfo1"); });
        }
    }
    game.tap("loading.LHomebtn");
    game.advance(500ms);
    EXPECT_EQ(game.state(), ShellState::SelectionLevel);
    EXPECT_EQ(game.storedProgress(2).get("labelname"), "main2");
}

TEST_F(Download, AStoredFileThatFailsTheCheckIsFetchedAgain) {
    // One damaged package, one of another level and one empty file. Each must be replaced on disk
    // by the good one, after a single request.
    for (const std::string& stored : {altered(fixturePackage(2)), fixturePackage(3), std::string()}) {
        game.files().write(packageFile(2), toBytes(stored));
        play();
        EXPECT_TRUE(continuedInItsRoom());
        EXPECT_THAT(asked(), ElementsAre("primary"));
        EXPECT_TRUE(game.files().read(packageFile(2)) == toBytes(fixturePackage(2)));
        game.restart();
    }
}

// Each failure says what the player can do about it, and the retry works once it is done.
TEST_F(Download, StorageThatCannotKeepThePackageFailsOnceInsteadOfDownloadingInALoop) {
    struct Case {
        std::function<void(MemoryStorage&, bool)> block;
        // The frame of the message clip, which differs by the kind of obstacle.
        int message;
        const char* says;
    };
    const std::vector<Case> cases{
        {[](MemoryStorage& files, bool on) { files.writable = !on; }, 3, "no room"},
        {[](MemoryStorage& files, bool on) {
             if (on) {
                 // A folder that bears the package's name stands where the file should go, so
                 // writing fails although there is room.
                 files.folders.insert(packageFile(2));
             } else {
                 files.folders.clear();
             }
         },
         4, "cannot replace"},
    };
    for (const Case& blocked : cases) {
        SCOPED_TRACE(blocked.says);
        blocked.block(game.files(), true);
        play();
        // Time enough for a game that downloads again after each failed write to betray itself by
        // a second request.
        game.advance(10s);
        EXPECT_THAT(asked(), ElementsAre("primary"));
        EXPECT_EQ(game["loading.txtInfo1"].currentFrame(), blocked.message);
        EXPECT_THAT(game["loading.txtInfo1.txt"].text(), testing::HasSubstr(blocked.says));
        blocked.block(game.files(), false);
        tapAndWait("loading.refresBtn");
        EXPECT_TRUE(continuedInItsRoom());
        game.restart();
        game.files().remove(packageFile(2));
        // Drops the retry's request, or the next case would count it as its own.
        asked();
    }
}

TEST_F(Download, OnlyAHigherPublishedVersionReplacesTheStoredPackage) {
    // The order matters, since each list meets the version left by the one before. Text, 1e99,
    // another level's number and an equal version leave it at 1; " 4 " is read despite its blanks
    // and raises it to 4; then 3 is lower and changes nothing.
    const std::pair<const char*, int> lists[] = {
        {"<html>Not <b>found", 1},    {"<v><L3>9</L3></v>", 1}, {"<v><L2>new</L2></v>", 1},
        {"<v><L2>1e99</L2></v>", 1},  {"<v><L2>1</L2></v>", 1}, {"<v><L2> 4 </L2></v>", 4},
        {"<any><L2>3</L2></any>", 4},
    };
    // Stores the package first. No version is on record yet, which counts as 1.
    play();
    asked();
    int versionBefore = 1;
    for (const auto& [list, version] : lists) {
        SCOPED_TRACE(list);
        publishVersions(list);
        game.restart();
        play();
        EXPECT_TRUE(continuedInItsRoom());
        // One request when the version rises, as from 1 to 4, and otherwise none, because the
        // stored package is used.
        EXPECT_EQ(asked().size(), version > versionBefore ? 1 : 0);
        EXPECT_EQ(game.stored().get("L2").asInt().value_or(1), version);
        versionBefore = version;
    }
}

TEST(LocalServer, TellsTheDateKeepsToItsFolderAndDoesNotShareItsPort) {
    const TemporaryFolder folder;
    // The key lies beside the served folder, not in it, so the request with ".." at the end must
    // find nothing.
    folder.write("package.key", "secret");
    folder.write("content/help/page.html", "<p>");
    LocalServer server(folder.path() + "/content");
    ASSERT_TRUE(server.start());
    // A second server on a port in use must report failure and not share it.
    EXPECT_FALSE(LocalServer(folder.path()).start(server.port()));

    httplib::Client client("127.0.0.1", server.port());
    EXPECT_NEAR(std::stod(client.Get("/GetDate1.php")->body), static_cast<double>(std::time(nullptr)), 60);
    EXPECT_EQ(client.Get("/help/page.html")->get_header_value("Content-Type"), "text/html");
    EXPECT_EQ(client.Get("/../package.key")->status, 404);
}

}  // namespace
}  // namespace brindlemark
