// Fuzz targets that launch the whole game on a saved game, a cloud copy or a server's document, and then visit
// the screens that show it. An input that does not parse is not worth a launch: the game drops it whole.
#include "levelroad/StoredPackages.h"
#include "platform/Xml.h"
#include "platform/record/Amf3.h"
#include "platform/record/Json.h"
#include "tests/fuzz/Mutations.h"
#include "tests/support/TestGame.h"

namespace brindlemark {
namespace {

constexpr const char* kFirstRange = "File1to10.conf";

const std::vector<PackagePtr>& ownPackages() {
    static const auto packages = [] {
        TestPlatform platform;
        return std::vector{platform.loadPackage("Shell"), platform.loadPackage("RandomUI"),
                           platform.loadPackage("DesignPanel"), platform.loadPackage(packageName(1), Code::Allowed)};
    }();
    return packages;
}

/// Not yet launched, with servers that answer.
class FuzzedGame : public TestGame {
public:
    FuzzedGame() {
        for (const PackagePtr& package : ownPackages()) platform().platform().packages.preload(package);
        serve(settings.reachabilityUrl, "");
        serve(settings.dateUrl, "1800000000");
    }

    void serve(const std::string& url, const std::string& body) { platform().http().route(url, {.body = body}); }

    void visitMenus() {
        launchToTitle();
        shell().newsPanel.NewsFun();
        shell().settingsPanel.onclicksetting();
        shell().earnPanel.coinPanel();
        shell().earnPanel.keyPanel();
        shell().timeline.goTo(ShellState::SelectionLevel);
        platform().stages().drawing();
    }

    void visitLastLevel() {
        saved().ssst.set(saved().lastEntryNo);
        shell().timeline.goTo(ShellState::GamePage);
        advance(8s);
        platform().stages().drawing();
    }

    void expectASoundSave() {
        raise(DeviceEvent::Deactivate);
        EXPECT_TRUE(stored().has("tcoin"));
    }
};

Map levelsInProgress() {
    return {{"Game1", Map{{"saved", true}}}};
}

/// Every key is in it, so that a mutation can reach every field.
Map fullRecord() {
    TestGame game;
    game.preset({{"LearderValue", 3},
                 {"SessionNumber", 5},
                 {"completed", Map{{"Game2", true}, {"Rew2", true}}},
                 {"NLevelOpenedArr", List{1, 2, 3}},
                 {"Object1to10", levelsInProgress()}});
    game.launchToTitle();
    for (SavedField* field : game.saved().record.fields()) field->put();
    return game.saved().record.sharedobj3;
}

// The input is a map from the names of files to their records.
std::vector<std::string> savedGames() {
    const Map files{{std::string(MainRecord::kFile), fullRecord()}, {kFirstRange, levelsInProgress()}};
    return {toText(encodeAmf3(files))};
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

}  // namespace

std::vector<FuzzTarget> gameTargets() {
    return {{"restore", savedGames, reshapeAmf3, restore, 60},
            {"cloud_copy", [] { return std::vector{encodeJson(fullRecord())}; }, reshapeJson, takeCloudCopy, 60}};
}

}  // namespace brindlemark
