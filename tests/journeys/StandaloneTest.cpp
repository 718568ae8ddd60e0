// Each level of the build, run alone as the level player runs it.
#include "platform/desktop/FolderStorage.h"
#include "platform/package/PackageFile.h"
#include "tests/support/Folders.h"
#include "tests/support/TestPlatform.h"
#include "tools/level-player/LoneLevel.h"

namespace brindlemark {
namespace {

// Runs a single level without the shell around it and checks its own saved record, its free help,
// its result and its restart. `start` opens the level's package and puts a new LoneLevel on the
// shared platform. The storage belongs to that platform and outlives the level, so a test can
// write a record, call `start` and continue from it. `clip` and `hud` look into the running level
// and are valid after `start`.
class Standalone : public testing::TestWithParam<int> {
protected:
    void start() {
        // The old level is gone before the next is built, so two of them do not share the platform
        // at a second start.
        level.reset();
        const FolderStorage folder(buildFolder() +
                                   (GetParam() == 1 ? "/packages" : "/content/android_assets1"));
        const auto [package, fault] =
            openPackage(folder.read(name + kPackageExtension).value(), name, Code::Allowed);
        ASSERT_TRUE(package) << fault;
        level.emplace(t.platform(), package, GetParam());
        t.advance();
    }

    /// Waits first, as a player does for whatever is moving.
    void tap(const Clip& clip) {
        t.waitUntil([&] { return !!t.canTap(clip); });
        t.tap(clip);
    }
    Clip& clip(std::string_view path) { return level->container().gameMc()[path]; }
    Clip& hud(std::string_view path) { return (*level->container().mcGamePlayUI())[path]; }

    const std::string name = "NRandom_" + std::to_string(GetParam());
    // Declared before `level`, so the platform is destroyed after the level that runs on it.
    TestPlatform t;
    std::optional<LoneLevel> level;
};

TEST_P(Standalone, KeepsItsOwnRecordHelpsForFreeAndShowsAResult) {
    start();
    tap(clip("playbt"));
    tap(clip("imc.instUI.nxtbtn"));
    EXPECT_EQ(t.audio().loop(), "MsoundBg1");
    // Being sent to the background makes the level write its record, which is read back right
    // below.
    t.raise(DeviceEvent::Deactivate);

    // The same game, past its opening and 700 seconds old
    Map record = t.storage().readObject(name)->asMap().value();
    EXPECT_TRUE(record.has("saved"));
    const Map later{{"labelname", "main1"}, {"puzzle35", 1}, {"tutofinish2", false}, {"tutofinish3", true},
                    {"storyRead", 1},       {"task1", 1},    {"timeCount", 700}};
    for (const auto& [key, value] : later) record.set(key, value);
    t.storage().writeObject(name, record);
    start();
    tap(clip("btnCon"));

    for (const char* price : {"walk_btn.txt1", "video_hint", "hint_coins"})
        EXPECT_FALSE(hud(price).visible()) << price;
    for (const char* button : {"store", "walk_btn", "pause_btn", "hint_btn"}) tap(hud(button));
    EXPECT_TRUE(clip("BGHintpath_mc").visible());
    tap(hud("Menu"));
    for (const char* button : {"gbtnMute", "gbtnMute1", "Earn_btn", "grate_btn", "gcontactbtn", "sharebtn"}) {
        tap((*level->container().settingMc())[button]);
    }
    // The two mute buttons were tapped one after the other, off and on again, so the same music
    // has to be back.
    EXPECT_EQ(t.audio().loop(), "MsoundBg1");
    tap((*level->container().settingMc())["gskip_btn"]);

    t.advance(4s);
    const Clip& result = *level->container().mcGameCong();
    // The record was set to 700 seconds, which is 11:40. The last digit is left open for the few
    // seconds played since.
    EXPECT_TRUE(result["timeText"].text().starts_with("11:4"));
    // Frame 2 is a star that was won and frame 1 one that was not: this time earns the fourth star
    // but not the fifth.
    EXPECT_EQ(result["star.s4"].currentFrame(), 2);
    EXPECT_EQ(result["star.s5"].currentFrame(), 1);
    tap(result["moveX.playagnbtn1"]);
    EXPECT_TRUE(level->container().isAt(levelState::kStart));
}

TEST_P(Standalone, BuildsItsPlayScreenAfreshAtEveryStartOfPlay) {
    // Past the opening, so that nothing stands over the controls.
    t.storage().writeObject(name, Map{{"saved", "saved"},
                                      {"labelname", "main1"},
                                      {"tutofinish2", false},
                                      {"tutofinish3", true},
                                      {"storyRead", 1},
                                      {"task1", 1}});
    start();
    tap(clip("btnCon"));
    // Holding on to the first clip keeps its memory in use, so a new clip cannot get the same
    // address and pass for the old one below.
    const ClipPtr first = level->container().settingMc()->shared();
    tap(hud("Menu"));
    tap((*level->container().settingMc())["gHome_btn"]);
    tap(clip("btnCon"));
    EXPECT_NE(level->container().settingMc(), first.get());
    // A single child shows that the earlier play screen was taken away and not covered by the new
    // one.
    EXPECT_EQ(clip("S_mc").children().size(), 1U);
}

// The number chooses both the package's name and the folder it is read from.
INSTANTIATE_TEST_SUITE_P(Level, Standalone, testing::Values(1, 2));

}  // namespace
}  // namespace brindlemark
