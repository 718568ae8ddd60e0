// The real program's saved files, when it is killed as it writes them and when the disk is full.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include <atomic>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

#include "platform/desktop/FolderClaim.h"
#include "platform/desktop/FolderStorage.h"
#include "platform/record/Amf3.h"
#include "shell/saved/MainRecord.h"
#include "tests/faults/RunningGame.h"
#include "tests/support/Folders.h"
#include "tests/support/LongRun.h"

namespace brindlemark {
namespace {

using namespace std::chrono_literals;

/// A key that the game does not know, and so keeps. It makes a write last long enough to be hit.
constexpr const char* kBallastKey = "ballast";
constexpr std::size_t kBallastBytes = 2 << 20;
/// From the launch's save until the start-up is far enough for closing to save too.
constexpr auto kUntilClosingSaves = 1500ms;

/// A storage folder with a saved game in it.
class Installation {
public:
    explicit Installation(const std::string& dataFolder)
        : folder(dataFolder + "/brindlemark"), storage_(folder) {
        storage_.writeObject(MainRecord::kFile, Map{{"tcoin", 40},
                                                    {"SessionNumber", 1},
                                                    {"TotalHintCount", 77},
                                                    {kBallastKey, std::string(kBallastBytes, 'b')}});
        for (const char* range : {"1to10", "11to20", "21to30", "31to40", "41to50"}) {
            storage_.writeObject(std::string("File") + range + ".conf", Map{{"range", range}});
        }
    }

    const std::string folder;

    /// Every file that is not hidden, by name.
    std::map<std::string, Bytes> files() const {
        std::map<std::string, Bytes> contents;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename();
            if (const auto content = storage_.read(name)) contents[name] = *content;
        }
        return contents;
    }

    /// Hidden files, but for the running game's claim on the folder.
    std::size_t strayFiles() const {
        const bool claimed = std::filesystem::exists(folder + "/" + std::string(FolderClaim::kClaimFile));
        return std::distance(std::filesystem::directory_iterator(folder), {}) - files().size() - claimed;
    }

private:
    FolderStorage storage_;
};

enum class Save { AtLaunch, AtClosing };

/// A launch saves twice, and adds keys of its own. Any of its versions is one whole record with nothing after
/// it, that has lost nothing and counts at most one launch more.
void expectOldOrNew(const Bytes& found, const Bytes& old) {
    const auto record = decodeAmf3(found).value_or(Value()).asMap();
    ASSERT_TRUE(record && encodeAmf3(*record) == found) << "the main record is torn";
    const Map before = decodeAmf3(old).value().asMap().value();
    for (const auto& [key, value] : before) {
        const bool counted = key == "SessionNumber" && record->get(key) == value.asInt().value() + 1;
        EXPECT_TRUE(counted || record->get(key) == value) << key << " has changed";
    }
}

struct Tally {
    std::atomic<int> kills, inAWrite;
};

void killDuring(Save save, std::chrono::microseconds delay, const Installation& installed, Tally& tally) {
    auto old = installed.files();
    RunningGame game(installed.folder);
    ASSERT_TRUE(game.waitForWrite());
    if (save == Save::AtClosing) {
        // A slow disk may still be at the launch's save.
        for (int wait = 0; wait < 20 && (wait == 0 || installed.strayFiles() > 0); ++wait) {
            std::this_thread::sleep_for(kUntilClosingSaves);
        }
        old = installed.files();
        game.forgetWrites();
        game.close();
        game.waitForWrite();
    }
    std::this_thread::sleep_for(delay);
    game.kill();

    SCOPED_TRACE("killed " + std::to_string(delay.count()) + " µs into a save");
    auto found = installed.files();
    const std::string mainFile(MainRecord::kFile);
    expectOldOrNew(std::exchange(found[mainFile], old[mainFile]), old[mainFile]);
    ASSERT_TRUE(found == old) << "another file has changed";
    ASSERT_LE(installed.strayFiles(), 1) << "unfinished files pile up";
    ++tally.kills;
    // Only a kill between the opening of the new file and its renaming leaves one.
    tally.inAWrite += static_cast<int>(installed.strayFiles());
}

TEST(Saving, AKilledGameLeavesEachFileOldOrNew) {
    const int wanted = isLongRun() ? 200 : 4;
    const int gamesAtOnce = isLongRun() ? 8 : 2;
    Tally tally;
    const auto keepKilling = [&](unsigned seed) {
        const TemporaryFolder home;
        const Installation installed(home.path());
        std::mt19937 dice(seed);
        std::exponential_distribution<double> microseconds(1 / 3000.0);
        for (unsigned round = seed; tally.inAWrite < wanted && tally.kills < 10 * wanted && !HasFailure();
             ++round) {
            killDuring(round % 2 ? Save::AtClosing : Save::AtLaunch,
                       std::chrono::microseconds(std::lround(microseconds(dice))), installed, tally);
        }
    };
    std::vector<std::jthread> killers;
    for (int seed = 0; seed < gamesAtOnce; ++seed) killers.emplace_back(keepKilling, seed);
    killers.clear();

    std::cout << tally.kills << " kills, " << tally.inAWrite << " of them in a write\n";
    EXPECT_GE(tally.inAWrite, wanted);
}

// Two games on one folder would each write their own record back over the other's.
TEST(Saving, ASecondGameOnTheSameFolderEndsWithoutWritingAndAKilledOneLeavesItFree) {
    const TemporaryFolder home;
    const Installation installed(home.path());
    RunningGame first(installed.folder);
    ASSERT_TRUE(first.waitForWrite());
    std::this_thread::sleep_for(kUntilClosingSaves);
    const auto old = installed.files();
    {
        RunningGame second(installed.folder);
        ASSERT_FALSE(second.waitForWrite()) << "the second game writes";
        EXPECT_FALSE(second.endsWell());
    }
    EXPECT_TRUE(installed.files() == old);

    first.kill();
    RunningGame next(installed.folder);
    EXPECT_TRUE(next.waitForWrite()) << "the killed game still holds the folder";
}

void expectARunToChangeNothing(const Installation& installed, rlim_t largestFile) {
    const auto old = installed.files();
    RunningGame game(installed.folder, largestFile);
    ASSERT_TRUE(game.waitForWrite());
    std::this_thread::sleep_for(kUntilClosingSaves);
    game.close();
    EXPECT_TRUE(game.endsWell());
    EXPECT_TRUE(installed.files() == old);
    EXPECT_EQ(installed.strayFiles(), 0);
}

TEST(Saving, WritesThatAreCutOffLeaveTheOldFiles) {
    const TemporaryFolder home;
    expectARunToChangeNothing(Installation(home.path()), kBallastBytes / 2);
}

TEST(Saving, AFullDiskLeavesTheOldFiles) {
    if (!isLongRun()) GTEST_SKIP() << "only the long run mounts a disk";
    const TemporaryFolder home;
    const std::string size = "size=" + std::to_string(kBallastBytes * 3 / 2);
    // A mount that only this process and the game see, and that goes with them.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("small", home.path().c_str(), "tmpfs", 0, size.c_str()) != 0) {
        GTEST_SKIP() << "mounting a disk is not permitted";
    }
    expectARunToChangeNothing(Installation(home.path()), RLIM_INFINITY);
    umount(home.path().c_str());
}

}  // namespace
}  // namespace brindlemark
