// Every address, id and link of the game. Most are derived from the first few, which CMake options set, so
// `Settings{.server = "http://127.0.0.1:9000/"}` moves all the servers at once.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "generated/BuildSettings.h"

namespace brindlemark {

/// Links that count from 1; entry 0 is empty.
using LinkTable = std::vector<std::string>;

/// `prefix` followed by each number from 1 to `count`.
LinkTable numberedLinks(const std::string& prefix, int count);
/// The guides of the levels that ship, which are pages in the server's `folder`. By level, and by level and
/// puzzle.
LinkTable walkthroughLinks(const std::string& folder);
std::vector<LinkTable> solutionLinks(const std::string& folder);
/// Empty when the table has no such entry.
std::string linkAt(const LinkTable& table, int number);

struct OtherGame {
    std::string name, storePage;
};

struct Settings {
    /// The installed version. Versions are compared as decimal numbers.
    std::string CurrentVer = build::kVersion;
    std::string _appId = build::kAppId;
    std::string server = build::kServer;
    std::string store = build::kStore;
    std::string domain = build::kDomain;

    // The store and the maker

    /// This game's id in the store, and its page there.
    std::string MyAirID = "air." + _appId;
    std::string _urlStr = store + "details?id=" + MyAirID;
    /// The processor family under which the store lists the game. The game itself never reads it.
    std::string architecture = "armv7";
    /// The store page that lists the maker's games.
    std::string developerPage = store + "developer?id=tarvo";
    /// The store pages of the maker's other games, by the frame of the level-end promotion tile.
    LinkTable newpromarr = numberedLinks(store + "details?id=tarvo.game", 17);
    std::string makerPage = "https://www." + domain + "/";
    std::string socialNetworkPage = "https://social." + domain + "/tarvo";
    std::string photoSitePage = "https://photos." + domain + "/tarvo";
    std::string microblogPage = "https://posts." + domain + "/tarvo";
    std::string messengerPage = "https://chat." + domain + "/tarvo";
    std::string supportMail = "support@" + domain;
    std::vector<std::string> copyMails = {"games@" + domain, "quality@" + domain, "studio@" + domain};

    // Level packages

    /// The levels up to this number are part of the application.
    int offcount = 1;
    /// The content server's folder, and the one that is asked when that refuses a package.
    std::string srcUrl = server + "android_assets1/";
    std::string new_srcUrl = server + "brindlemark/androidassets/";

    // The economy

    std::string dateUrl = server + "GetDate1.php";
    /// By level. An empty or missing link means that the level has no walkthrough.
    LinkTable arrWalkthroughUrl = walkthroughLinks(server + "help/");
    /// By level, then by puzzle. An empty or missing link means that the puzzle has no solution video.
    std::vector<LinkTable> arrskipvideoUrl = solutionLinks(server + "help/");

    // Online services

    /// Answers whenever the network is up.
    std::string reachabilityUrl = server + "ping";
    std::string advertAccount = "brindlemark-adverts";
    /// The application's id in the advertising account. The service is told it at installation, so the game
    /// itself never reads it.
    std::string appID = advertAccount + "~1000000000";
    std::string RewaredInterstitialAd = advertAccount + "/1000000001";
    std::string Rewaredvideoads = advertAccount + "/1000000002";
    std::string Rewaredvideoads1 = advertAccount + "/1000000003";
    /// The interstitial unit.
    std::string videoads = advertAccount + "/1000000004";
    /// The one leaderboard.
    std::string Lead_ID = "completed-levels";
    std::string savedGameDescription = "Brindlemark: levels, coins and keys";
    /// Where the desktop posts analytics events. With no address it sends none.
    std::string analyticsUrl = server + "analytics";

    // Promotion and updates

    /// The base addresses of the promotion feed, of the promotion package's first copy, and of the version
    /// document.
    std::string promotionStorage = server;
    std::string webServer = server;
    std::string versionStorage = server;
    /// The games of the news panel's two bars, in the order of their pictures in the layout.
    std::array<OtherGame, 8> moreGames1{{
        {"The Last Lamplighter", linkAt(newpromarr, 1)},
        {"Ratchet Lane", linkAt(newpromarr, 2)},
        {"Ballast & Breeze", linkAt(newpromarr, 3)},
        {"Nine Fathoms Down", linkAt(newpromarr, 4)},
        {"Quince Orchard", linkAt(newpromarr, 5)},
        {"The Owl Express", linkAt(newpromarr, 6)},
        {"Sandglass Tomb", linkAt(newpromarr, 7)},
        {"Comet Keeper", linkAt(newpromarr, 8)},
    }};
    std::array<OtherGame, 4> moreGames2{{
        {"Thimble Tearoom", linkAt(newpromarr, 9)},
        {"Hoarfrost Hall", linkAt(newpromarr, 10)},
        {"Toadstool Post", linkAt(newpromarr, 11)},
        {"Saltmarrow Bay", linkAt(newpromarr, 12)},
    }};
};

}  // namespace brindlemark
