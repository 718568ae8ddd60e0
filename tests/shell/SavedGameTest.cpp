// The main record and the level ranges: what is written, and what a launch or a cloud copy restores.
#include <gmock/gmock.h>

#include "platform/record/Amf3.h"
#include "platform/record/Json.h"
#include "tests/support/CountedStorage.h"
#include "tests/support/TestGame.h"

namespace brindlemark {
namespace {

// Stops at the first moment when the state is reached, so a test can look at the record before
// later steps of the start-up change it.
void launchTo(TestGame& game, ShellState state) {
    game.launch();
    game.waitUntil([&] { return game.state() == state; });
}

TEST(SavedGame, AFirstLaunchWritesOnlyItsMarkAndItsCount) {
    TestGame game;
    launchTo(game, ShellState::Declaration);
    EXPECT_EQ(game.stored(), (Map{{"tcoin", 40}, {"SessionNumber", 1}}));
    for (const char* file :
         {"File1to10.conf", "File11to20.conf", "File21to30.conf", "File31to40.conf", "File41to50.conf"}) {
        // An empty Bytes differs from a missing file, for which read() gives no value. The range
        // files therefore exist after the first launch, with nothing in them.
        EXPECT_EQ(game.files().read(file), Bytes()) << file;
    }
}

TEST(SavedGame, AnUnusableFileGivesANewGame) {
    Bytes cutShort = encodeAmf3(Map{{"TotalHintCount", 7}, {"tcoin", 40}});
    // Two bytes are missing at the end, so the beginning still decodes. The 7 hints in it must not
    // be taken over: the new game shows 50.
    cutShort.resize(cutShort.size() - 2);
    // The contents are an empty file, bytes that are no record, a record cut short, and a readable
    // value that is a list and not a map.
    for (const Bytes& content : {Bytes(), toBytes("\xff\xfe rubbish"), cutShort, encodeAmf3(List{1, 2})}) {
        TestGame game;
        game.files().write(MainRecord::kFile, content);
        game.files().write("File1to10.conf", content);
        game.launchToTitle();
        EXPECT_EQ(game["coins_mc.txtCoins"].text(), "50");
        EXPECT_EQ(game.stored().get("SessionNumber"), 1);
        EXPECT_TRUE(game.shell().levelRecords.recordOf(1).empty());
        // The unusable content is kept under the first damaged name. An empty file holds nothing
        // to keep and gets no copy.
        EXPECT_EQ(game.files().read(MainRecord::damagedCopy(1)),
                  content.empty() ? std::nullopt : std::optional(content));
    }
}

TEST(SavedGame, EachDamagedRecordIsKeptOnceUnderANameOfItsOwn) {
    TestGame game;
    // The second record comes twice. Its copy is already there the second time, so a third name is
    // not used.
    for (const char* damage : {"first", "second", "second"}) {
        game.files().write(MainRecord::kFile, toBytes(damage));
        game.restart();
        game.launchToTitle();
    }
    EXPECT_EQ(game.files().read(MainRecord::damagedCopy(1)), toBytes("first"));
    EXPECT_EQ(game.files().read(MainRecord::damagedCopy(2)), toBytes("second"));
    EXPECT_FALSE(game.files().exists(MainRecord::damagedCopy(3)));
}

TEST(SavedGame, WithEveryDamagedNameTakenNoCopyIsLostAndNothingIsSaidToBeSaved) {
    TestGame game;
    // Fills every damaged name with a content of its own, so that an overwritten copy can be told
    // by its number.
    for (int number = 1; number <= MainRecord::kDamagedCopies; ++number) {
        game.files().write(MainRecord::damagedCopy(number), toBytes("copy " + std::to_string(number)));
    }
    game.files().write(MainRecord::kFile, toBytes("latest"));
    game.launchToTitle();
    for (int number = 1; number <= MainRecord::kDamagedCopies; ++number) {
        EXPECT_EQ(game.files().read(MainRecord::damagedCopy(number)),
                  toBytes("copy " + std::to_string(number)));
    }
    // With no name free for a copy, the damaged record stays where it is and the new game is not
    // written. The exit panel says so with frame 4.
    EXPECT_EQ(game.files().read(MainRecord::kFile), toBytes("latest"));
    game.raise(DeviceEvent::BackKey);
    EXPECT_EQ(game["exit_panel.mv2.mc"].currentFrame(), 4);
    game.raise(DeviceEvent::BackKey);

    // A name that the player frees takes the copy at the next write.
    game.files().remove(MainRecord::damagedCopy(5));
    // The next write first moves the damaged content to the freed name 5 and then puts the new
    // game's record in its place, so the failure is cleared.
    game.saved().MainStorage();
    EXPECT_EQ(game.files().read(MainRecord::damagedCopy(5)), toBytes("latest"));
    EXPECT_EQ(game.stored().get("SessionNumber"), 1);
    EXPECT_FALSE(game.saved().failedWrites.any());
}

TEST(SavedGame, AFileThatCannotBeReadIsNeverWrittenOverAndNeverSaidToBeSaved) {
    TestGame game;
    game.preset({{"TotalHintCount", 77}});
    const std::optional<Bytes> before = game.files().read(MainRecord::kFile);
    game.files().readable = false;
    game.launchToTitle();
    // Reading is allowed again first, because the comparison itself reads the file. The record
    // must be unchanged, since the launch could not know what it held.
    game.files().readable = true;
    EXPECT_EQ(game.files().read(MainRecord::kFile), before);
    EXPECT_TRUE(game.shell().saved.failedWrites.any()) << "the exit panel would say that all is saved";
}

TEST(SavedGame, ALongRecordIsReadAndItsListsOfOpenedLevelsHoldEachLevelOnce) {
    // The list holds 600,000 entries for two levels. It has to be read in full and then shrink to
    // one entry per level, in the order of first appearance: 2, 1, 2 becomes 2, 1.
    List grown;
    for (int launch = 0; launch < 300'000; ++launch) {
        grown.push(1);
        grown.push(2);
    }
    TestGame game;
    game.preset({{"TotalHintCount", 77}, {"LevelOpenedArr", grown}, {"NLevelOpenedArr", List{2, 1, 2}}});
    // Several launches with a visit to the level list show that the lists do not start to grow
    // again.
    for (int launch = 0; launch < 3; ++launch) {
        game.restart();
        game.launchToTitle();
        game.tap("levelbtn");
        game.waitUntil([&] { return game.state() == ShellState::SelectionLevel; });
    }
    EXPECT_EQ(game.stored().get("TotalHintCount"), 77);
    EXPECT_EQ(game.stored().get("LevelOpenedArr"), (List{1, 2}));
    EXPECT_EQ(game.stored().get("NLevelOpenedArr"), (List{2, 1}));
    EXPECT_EQ(game.stored().get("RarrWaitingRemove"), (List{1}));
}

TEST(SavedGame, ValuesAreConvertedOrSkippedAndUnknownKeysSurvive) {
    TestGame game;
    // Numbers are converted as the field requires: -3.9 is cut towards zero to -3, 4294967301 is 2
    // to the power of 32 plus 5 and wraps to 5, and -1 becomes 0xFFFFFFFF in an unsigned field.
    // The text 4 is read as a number, the number 7 as a text, and 0 as false.
    game.preset({{"LearderValue", "4"},
                 {"NewTotalKeyCount", -3.9},
                 {"swftotal", 4294967301.0},
                 {"fpromo1", -1},
                 {"Langstr", 7},
                 {"bgsoundon", 0},
                 {"L50", 3},
                 {"FreeKey5", true},
                 {"TotalEnergyCount", 9},
                 {"TotalHintCount", "many"},
                 {"NLevelOpenedArr", "all"},
                 {"ssst", nullptr},
                 {"server", List{1}},
                 {"fromTheFuture", List{1, "two"}}});
    launchTo(game, ShellState::Declaration);
    const SavedState& saved = game.saved();
    EXPECT_EQ(saved.LearderValue, 4);
    EXPECT_EQ(saved.NewTotalKeyCount, -3);
    EXPECT_EQ(saved.swftotal, 5);
    EXPECT_EQ(saved.fpromo1, 0xFFFFFFFF);
    EXPECT_EQ(saved.Langstr.get(), "7");
    EXPECT_FALSE(saved.bgsoundon);
    EXPECT_EQ(saved.L.at(50), 3);
    EXPECT_TRUE(saved.FreeKey.at(5));
    EXPECT_EQ(saved.TotalEnergyCount, 9);

    // These values cannot be converted, so the fields keep what a new game has: 50 hints, no
    // opened levels, level 1 and the local server.
    EXPECT_EQ(saved.TotalHintCount, 50);
    EXPECT_TRUE(saved.NLevelOpenedArr.get().empty());
    EXPECT_EQ(saved.ssst, 1);
    EXPECT_EQ(saved.server.get(), "local");
    // A key that the game does not know is written back unchanged, so a record from elsewhere
    // loses nothing by a launch here.
    EXPECT_EQ(game.stored().get("fromTheFuture"), (List{1, "two"}));
}

TEST(SavedGame, NumbersOutOfRangeStayOutOfTheTables) {
    TestGame game;
    // The level number is far beyond the last level, and the two lists are too short or hold no
    // number. The calls below use them as an index and must neither grow a table nor store a level
    // file.
    game.preset({{"ssst", 2'000'000'000},
                 {"Language", "elvish"},
                 {"str3", 99},
                 {"Langstr", -4},
                 {"server", "moon"},
                 {"SpentCount", List{""}},
                 {"PROGRESS_COUNT", List()}});
    game.launchToTitle();
    game.shell().wallet.CalculateCoinsSpent(5);
    game.shell().levelRecords.storeData1({{"saved", "saved"}});
    EXPECT_EQ(game.saved().SpentCount.get().size(), 1U);
    EXPECT_EQ(game.saved().PROGRESS_COUNT.at(50), 0);
    EXPECT_TRUE(game.stored("File41to50.conf").empty());

    game.tap("setting_mc1");
    game.tap("settingPanels.LangBtn");
    EXPECT_EQ(game["Lmc.languagepanel_mc1.l1"].currentFrame(), 2);
}

// A record that was found is written back before the ranges are read; a first launch writes only after them.
TEST(SavedGame, TheMainRecordIsWrittenBackAtOnceWhenFoundAndTwiceAfterTheRanges) {
    // Notes the names in the order of writing and then stores as usual, so the game runs as it
    // would on plain storage.
    struct Writes : MemoryStorage {
        std::vector<std::string> names;
        bool write(std::string_view name, std::span<const std::uint8_t> content) override {
            names.emplace_back(name);
            return MemoryStorage::write(name, content);
        }
    };
    const std::string main(MainRecord::kFile);
    const std::vector<std::string> ranges{"File1to10.conf", "File11to20.conf", "File21to30.conf",
                                          "File31to40.conf", "File41to50.conf"};
    const struct {
        std::optional<Map> file;
        bool writtenAtOnce;
    } cases[]{{std::nullopt, false},
              {Map{{"lastEntryNo", 6}}, true},
              {Map{{"lastEntryNo", 6}, {"tcoin", 40}}, true}};
    for (const auto& [file, writtenAtOnce] : cases) {
        SCOPED_TRACE(file ? file->has("tcoin") ? "marked" : "unmarked" : "missing");
        Writes storage;
        if (file) storage.writeObject(main, *file);
        // Forgets the write that prepared the file, so the names are those of the launch alone.
        storage.names.clear();
        TestGame game(HeadlessOptions{.storage = &storage});
        launchTo(game, ShellState::Declaration);
        // A missing record gives seven writes: the five ranges and then the main record twice. A
        // found record gives eight, with one more in front, whether or not it carries its mark.
        std::vector<std::string> expected = ranges;
        if (writtenAtOnce) expected.insert(expected.begin(), main);
        expected.insert(expected.end(), {main, main});
        EXPECT_EQ(storage.names, expected);
        EXPECT_EQ(storage.readObject(main)->asMap()->get("tcoin"), 40);
    }
}

TEST(SavedGame, ARecordWithoutItsMarkCountsFromTheNextLaunch) {
    TestGame game;
    game.files().writeObject(MainRecord::kFile, Map{{"lastEntryNo", 6}});
    launchTo(game, ShellState::Declaration);
    // Without the tcoin mark the first launch works with the value of a new game, although 6 is on
    // file. It adds the mark and leaves the 6 there, so the second launch takes it.
    EXPECT_EQ(game.saved().lastEntryNo, 1);
    game.restart();
    launchTo(game, ShellState::Declaration);
    EXPECT_EQ(game.saved().lastEntryNo, 6);
    EXPECT_EQ(game.saved().SessionNumber, 2U);
}

TEST(SavedGame, StartedLevelsAreOpenedOnce) {
    TestGame game;
    // Of the started levels, 1 is already open and 77 is no level, so just 3 is added. The second
    // launch must leave the list as it is.
    game.preset({{"ArrayChecked1", false}, {"PlayingLevel", List{3, 1, 77}}, {"NLevelOpenedArr", List{1}}});
    for (int launch = 1; launch <= 2; ++launch) {
        game.restart();
        launchTo(game, ShellState::Declaration);
        EXPECT_EQ(game.stored().get("NLevelOpenedArr"), (List{1, 3}));
    }
}

TEST(SavedGame, StorageThatCannotBeWrittenIsCaughtUpWithLaterAndNeverSaidToBeSaved) {
    TestGame game;
    game.preset();
    const Map before = game.stored();
    game.files().writable = false;
    game.launchToTitle();
    game.tap("setting_mc1");
    game.tap("settingPanels.btnMute");
    EXPECT_EQ(game.stored(), before);
    game.raise(DeviceEvent::BackKey);
    EXPECT_EQ(game["exit_panel.mv2.mc"].currentFrame(), 4);
    game.raise(DeviceEvent::BackKey);

    game.files().writable = true;
    // This is a different switch from the one muted before. The write it causes stores the whole
    // record, so the earlier change reaches the file too.
    game.tap("settingPanels.btnMute1");
    EXPECT_EQ(game.stored().get("bgsoundon"), false);
    game.raise(DeviceEvent::BackKey);
    EXPECT_EQ(game["exit_panel.mv2.mc"].currentFrame(), 1);
}

// Each value is on file from the moment that it changes, so leaving the game from the title has nothing left
// to write, unless a write failed: then it tries once more.
TEST(SavedGame, LeavingTheGameWritesOnlyWhatAFailedWriteLeftOut) {
    const auto chooseServer = [](TestGame& game) {
        game.tap("setting_mc1");
        game.advance(1s);
        game.tap("settingPanels.server_Select");
    };
    // Each case changes one value through the game's own controls. The key and value say what must
    // be on file afterwards, and keys holds what the record needs so that the control is there to
    // tap.
    const struct {
        const char* change;
        std::function<void(TestGame&)> make;
        const char* key;
        Value value;
        Map keys = {};
        bool writesFail = false;
    } cases[]{
        {"a language",
         [](TestGame& game) {
             game.tap("setting_mc1");
             game.advance(1s);
             game.tap("settingPanels.LangBtn");
             game.tap("Lmc.languagepanel_mc1.l3");
         },
         "Language", "french"},
        {"a server", chooseServer, "server", "main"},
        {"a game looked at in the news",
         [](TestGame& game) {
             game.tap("newsbtn");
             game.advance(1s);
             game.tap("Newspanel.gamebar1.N1");
         },
         "fpromonews1", 2},
        {"the first-run answer",
         [](TestGame& game) {
             game.advance(1s);
             game.tap("beginner_pop.expert");
             game.advance(2s);
         },
         "Expert_var",
         true,
         {{"Begpop_var", false}, {"Expert_var", false}}},
        {"a server, while writes fail", chooseServer, "server", "main", {}, true},
    };
    for (const auto& [change, make, key, value, keys, writesFail] : cases) {
        SCOPED_TRACE(change);
        MemoryStorage files;
        CountedStorage storage(files);
        TestGame game(HeadlessOptions{.storage = &storage});
        Map record = keys.copy();
        record.set("LearderValue", 3);
        game.preset(record);
        game.launchToTitle();
        // Writing fails just while the change is made. It works again before leaving, so the last
        // case can catch up.
        files.writable = !writesFail;
        make(game);
        files.writable = true;
        game.raise(DeviceEvent::BackKey);
        // The count is taken after the exit panel has opened, so the difference below covers the
        // exit button alone: one write after a failure, otherwise none.
        const int written = storage.writes;
        game.tap("exit_panel.mv2.exit_btn");
        EXPECT_TRUE(game.platform().device().exited);
        EXPECT_EQ(storage.writes - written, writesFail ? 1 : 0);
        EXPECT_EQ(game.stored().get(key), value);
    }
}

TEST(SavedGame, ACloudCopyReplacesWhatItHolds) {
    TestGame game;
    game.preset({{"dontshow_skipvar", true}, {"dontshow_hintvar2", true}});
    const Map cloud{{"tcoin", 40},
                    {"TotalHintCount", 80},
                    {"Language", "german"},
                    {"LangPanelSaw", true},
                    {"Object1to10", Map{{"Game2", Map{{"puzzle1", 1}}}}}};
    // The copy passes through JSON, so numbers and nested maps reach adopt() in the form that
    // decoding gives them.
    const auto adoptCloud = [&] { game.shell().savedGame.adopt(*decodeJson(encodeJson(cloud))->asMap()); };

    launchTo(game, ShellState::Admob);
    // During the start-up the levels and the record are taken at once, and the file already says
    // german, while the language in use stays english. The same copy adopted on the title changes
    // the buttons too.
    adoptCloud();
    EXPECT_EQ(game.saved().Language.get(), "english") << "the language waits while the game is starting";
    // Neither of the two keys is in the copy. The first falls back to false, and the second keeps
    // the player's answer.
    EXPECT_FALSE(game.saved().dontshow_skipvar);
    EXPECT_TRUE(game.saved().dontshow_hintvar2);
    EXPECT_EQ(game.shell().levelRecords.recordOf(2).get("puzzle1"), 1);
    EXPECT_EQ(game.stored().get("Language"), "german");

    game.finishStartUp();
    adoptCloud();
    EXPECT_EQ(game["levelbtn.ltxt"].currentLabel(), "german");
    EXPECT_EQ(game["coins_mc.txtCoins"].text(), "80");

    // Away from a level, the copy's current level is taken too.
    game.shell().timeline.goTo(ShellState::SelectionLevel);
    game.shell().savedGame.adopt({{"tcoin", 40}, {"ssst", 5}});
    EXPECT_EQ(game.saved().ssst, 5);
}

TEST(LevelRecords, ALevelIsStoredInItsRangeFileWhichOutranksTheMainRecord) {
    TestGame game;
    // The main record's copy of this range knows level 11 and the range file does not. The file
    // replaces the copy as a whole, so level 11 is empty after the launch and the two are not
    // merged.
    game.preset({{"ssst", 20}, {"Object11to20", Map{{"Game11", Map{{"stale", true}}}}}});
    game.files().writeObject("File11to20.conf", Map{{"Game12", Map{{"puzzle1", 2}}}});
    game.launchToTitle();
    // Level 20 is the last of its range and must go to File11to20.conf, beside the level 12
    // already there, and not to the next file.
    game.shell().levelRecords.storeData1({{"puzzle1", 1}});
    EXPECT_EQ(game.stored("File11to20.conf"),
              (Map{{"Game12", Map{{"puzzle1", 2}}}, {"Game20", Map{{"puzzle1", 1}}}}));
    EXPECT_TRUE(game.stored("File21to30.conf").empty());

    game.restart();
    game.launchToTitle();
    EXPECT_EQ(game.shell().levelRecords.recordOf(20).get("puzzle1"), 1);
    EXPECT_TRUE(game.shell().levelRecords.recordOf(11).empty());
}

TEST(LevelRecords, ARangeFileThatCannotBeReadGivesWayToTheMainRecordsCopy) {
    const Map level3{{"saved", "saved"}, {"puzzle1", 2}};
    Bytes cutShort = encodeAmf3(Map{{"Game3", level3}});
    cutShort.resize(cutShort.size() - 2);
    // The range file is missing, empty, cut short, rubbish, or a readable number in place of a
    // map. In each case level 3 has to come from the main record.
    for (const std::optional<Bytes>& content :
         {std::optional<Bytes>(), std::optional(Bytes()), std::optional(cutShort),
          std::optional(toBytes("rubbish")), std::optional(encodeAmf3(7))}) {
        TestGame game;
        game.preset({{"ssst", 4}, {"LevelOpenedArr", List{3, 4}}, {"Object1to10", Map{{"Game3", level3}}}});
        if (content) game.files().write("File1to10.conf", *content);
        game.launchToTitle();
        EXPECT_EQ(game.shell().levelRecords.recordOf(3), level3);
        // Storing level 4 writes the whole range file. Level 3 must be in it, or the restored
        // record would be lost as soon as the file is preferred again.
        game.shell().levelRecords.storeData1({{"puzzle1", 1}});
        EXPECT_EQ(game.stored("File1to10.conf").get("Game3"), level3);
        game.saved().MainStorage();
        EXPECT_EQ(game.stored().get("Object1to10").asMap()->get("Game3"), level3);
    }
}

TEST(LevelRecords, OnlyAnOpenedUnfinishedLevelSharesItsRangeWithTheMainRecord) {
    // A level is copied into the main record while it is in LevelOpenedArr or RarrWaitingRemove
    // and not completed. NLevelOpenedArr alone does not count, and a completed level is left out
    // even if it was opened.
    const std::vector<std::pair<Map, bool>> cases{
        {{{"LevelOpenedArr", List{3}}}, true},
        {{{"RarrWaitingRemove", List{3}}}, true},
        {{{"NLevelOpenedArr", List{3}}}, false},
        {{{"LevelOpenedArr", List{3}}, {"completed", Map{{"Game3", true}}}}, false},
    };
    for (const auto& [keys, mirrored] : cases) {
        TestGame game;
        game.preset(keys);
        game.launchToTitle();
        game.saved().ssst.set(3);
        Map record;
        game.shell().levelRecords.storeData1(record);
        // The record is changed after it was stored, and the change is expected in the main record
        // too. The level records therefore hold the same map as the caller and not a copy of it.
        record.set("later", 1);
        game.saved().MainStorage();
        EXPECT_EQ(game.stored().get("Object1to10"), mirrored ? Value(Map{{"Game3", record}}) : Value())
            << encodeJson(keys);
    }
}

}  // namespace
}  // namespace brindlemark
