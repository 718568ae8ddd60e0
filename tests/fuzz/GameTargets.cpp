// Fuzz targets that launch the whole game on a saved game, a cloud copy or a server's document, and then
// visit the screens that show it. An input that does not parse is not worth a launch: the game drops it
// whole.
#include <strings.h>

#include "platform/Xml.h"
#include "platform/record/Amf3.h"
#include "platform/record/Json.h"
#include "tests/fuzz/Mutations.h"
#include "tests/support/Folders.h"
#include "tests/support/Level1Player.h"
#include "tools/packer/Files.h"

namespace brindlemark {
namespace {

constexpr const char* kFirstRange = "File1to10.conf";

constexpr int kMostPlaces = 12;

constexpr const char* kVersionList = "android_assets1/LevelVersionCheck.xml";
constexpr const char* kPromotionFeed = "externaloffers/multipleoffers/newGamePromotion.xml";
constexpr const char* kVersionDocument = "verxml/brindlemarkrooms.xml";

std::string contentFolder() {
    return buildFolder() + "/content";
}

bool isWebLink(const std::string& url) {
    return strncasecmp(url.c_str(), "http", 4) == 0;
}

/// Not yet launched, with servers that answer.
class FuzzedGame : public TestGame {
public:
    FuzzedGame() {
        preloadPackages();
        platform().http().serveFolder(settings.server, contentFolder());
        serve(settings.dateUrl, "1800000000");
    }

    void serve(const std::string& url, const std::string& body) {
        platform().http().route(url, {.body = body});
    }

    void visitMenus() {
        launchToTitle();
        shell().newsPanel.NewsFun();
        shell().promotion.openStorePage();
        shell().settingsPanel.onclicksetting();
        shell().earnPanel.coinPanel();
        shell().earnPanel.keyPanel();
        shell().timeline.goTo(ShellState::SelectionLevel);
        platform().stages().drawing();
    }

    void visitLastLevel() {
        // The later levels are not offered: each would be checked and opened afresh.
        platform().http().refuse(settings.srcUrl);
        saved().ssst.set(saved().lastEntryNo);
        shell().timeline.goTo(ShellState::GamePage);
        advance(8s);
        tapAround();
        platform().stages().drawing();
    }

    /// Looks into each close-up of the room and at each item, as they follow from the saved steps.
    void tapAround() {
        const LevelContainer* level = shell().hostedLevel.gamecontainer();
        if (!level || !level->inPlay()) return;
        const LevelPlayer player(*this);
        for (int number = 1; number <= kMostPlaces; ++number) {
            if (tryTap(level->gameMc().find("mov" + std::to_string(number))))
                tryTap(level->gameMc().find("panell.but"));
            if (tryTap(player.slotOf(number))) tryTap(level->gameMc().find("panell.closeBtn"));
        }
    }

    bool tryTap(const Clip* clip) {
        const Point middle = clip ? clip->stageBounds().centre() : Point{};
        const Clip* target = clip ? platform().stages().targetAt(middle) : nullptr;
        if (!target || !clip->contains(*target)) return false;
        platform().tap(middle);
        advance(1s);
        return true;
    }

    void expectASoundSave() {
        raise(DeviceEvent::Deactivate);
        EXPECT_TRUE(stored().has("tcoin"));
        for (const std::string& url : platform().device().openedUrls) EXPECT_TRUE(isWebLink(url)) << url;
    }
};

/// Far enough into the game for the news and the promotion to show.
Map seasonedPlayer() {
    return {{"LearderValue", 3},
            {"SessionNumber", 5},
            {"completed", Map{{"Game2", true}, {"Rew2", true}}},
            {"NLevelOpenedArr", List{1, 2, 3}}};
}

/// Main records from along the first level. Each holds every key, so that a mutation can reach every field.
std::vector<Map> mainRecords() {
    using Player = Level1Player;
    FuzzedGame game;
    game.preset(seasonedPlayer());
    game.platform().http().refuse(game.settings.dateUrl);  // no daily gift in front of Play
    game.launchToTitle();
    game.playLevel();
    Player player(game);
    std::vector<Map> records;
    for (const auto move : {&Player::skipTutorial, &Player::playStudy, &Player::takePaperAndBox,
                            &Player::readClockClues, &Player::unlockRecordsTerminal, &Player::openBox,
                            &Player::takeCluePaper, &Player::combineCluePapers}) {
        (player.*move)();
        for (SavedField* field : game.saved().record.fields()) field->put();
        game.pauseAndGoOn();
        records.push_back(game.stored());
    }
    return records;
}

// The input is a map from the names of files to their records.
std::vector<std::string> savedGames() {
    std::vector<std::string> seeds;
    for (const Map& record : mainRecords()) {
        const Map files{{std::string(MainRecord::kFile), record}, {kFirstRange, record.get("Object1to10")}};
        seeds.push_back(toText(encodeAmf3(files)));
    }
    return seeds;
}

std::vector<std::string> cloudCopies() {
    std::vector<std::string> seeds;
    for (const Map& record : mainRecords()) seeds.push_back(encodeJson(record));
    return seeds;
}

bool restore(const std::string& input) {
    const auto files = decodeAmf3(toBytes(input)).value_or(Value()).asMap();
    if (!files) return false;
    FuzzedGame game;
    for (const auto& [name, record] : *files) game.files().writeObject(name, record);
    game.visitMenus();
    game.visitLastLevel();
    game.expectASoundSave();
    return true;
}

bool takeCloudCopy(const std::string& input) {
    if (!decodeJson(input)) return false;
    FuzzedGame game;
    game.platform().gameServices().signedIn = true;
    game.platform().gameServices().cloud.files["saved"] = input;
    game.visitMenus();
    const bool adopted = game.saved().LearderValue > 0;
    game.shell().timeline.goTo(ShellState::Title);
    game.shell().cloudSave.CheckSnapShots();
    game.advance(1s);
    game.visitLastLevel();
    game.expectASoundSave();
    return adopted;
}

bool readDocument(const std::string& path, const std::string& input) {
    if (!parseXml(input)) return false;
    FuzzedGame game;
    game.preset(seasonedPlayer());
    game.serve(game.settings.server + path, input);
    game.visitMenus();
    game.shell().versionList.noteDownloaded(2);
    game.expectASoundSave();
    EXPECT_EQ(game.stored().get("completed"), seasonedPlayer().get("completed"));
    return game.platform().http().timesAsked(path) > 0;
}

/// The seed is the document as the local server has it.
FuzzTarget documentTarget(const std::string& name, const std::string& path) {
    return {name, [path] { return std::vector{readFile(contentFolder() + "/" + path)}; }, reshapeXml,
            std::bind_front(readDocument, path), 40};
}

}  // namespace

std::vector<FuzzTarget> gameTargets() {
    return {{"restore", savedGames, reshapeAmf3, restore, 60},
            {"cloud_copy", cloudCopies, reshapeJson, takeCloudCopy, 60},
            documentTarget("version_list", kVersionList),
            documentTarget("promotion_feed", kPromotionFeed),
            documentTarget("version_document", kVersionDocument)};
}

}  // namespace brindlemark
