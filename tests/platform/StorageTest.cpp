// The folder on disk and its stand-in in memory keep the same contract.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/desktop/FolderStorage.h"
#include "platform/headless/MemoryStorage.h"
#include "tests/support/Folders.h"

namespace brindlemark {
namespace {

// Expects a storage that holds no save.conf and leaves it that way. The steps build on each other,
// so their order matters.
void expectStorageContract(Storage& storage) {
    EXPECT_FALSE(storage.read("save.conf"));
    // An empty file counts as a file: reading it gives empty bytes, not nothing. It holds no
    // record, though, so readObject gives nothing.
    EXPECT_TRUE(storage.write("save.conf", {}));
    EXPECT_EQ(storage.read("save.conf"), Bytes());
    EXPECT_FALSE(storage.readObject("save.conf"));

    const Value record = Map{{"tcoin", 40}};
    EXPECT_TRUE(storage.writeObject("save.conf", record));
    EXPECT_EQ(storage.readObject("save.conf"), std::optional(record));

    // The file save.conf exists at this point, so "./save.conf" is refused for its form and not
    // because there is nothing behind it. One success among the three calls fails the name.
    for (const char* name : {"", "..", "../escaped", "./save.conf"}) {
        EXPECT_FALSE(storage.write(name, {}) || storage.exists(name) || storage.remove(name)) << name;
    }
    EXPECT_TRUE(storage.remove("save.conf"));
    EXPECT_FALSE(storage.exists("save.conf"));
}

TEST(Storage, InMemory) {
    MemoryStorage storage;
    expectStorageContract(storage);
}

TEST(Storage, InAFolderThatDoesNotExistYet) {
    const TemporaryFolder home;
    // Two levels of the path are still to be made, so the first read must cope with no folder and
    // the first write must create it.
    FolderStorage storage(home.path() + "/data/brindlemark/");
    expectStorageContract(storage);
}

TEST(Storage, AWriteThatFailsHalfWayLeavesTheOldFileAndNothingElse) {
    const TemporaryFolder folder;
    FolderStorage storage(folder.path());
    ASSERT_TRUE(storage.write("save.conf", toBytes("old")));

    // A limit on the size of files plays the full disk.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 100 bytes. The hard limit stays, because an ordinary process
    // could not raise it again afterwards.
    const rlimit tight{100, usual.rlim_max};
    // The default action of SIGXFSZ ends the process. With the signal ignored, the write past the
    // limit returns an error that the storage can report.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = storage.write("save.conf", Bytes(1000));
    // The limit holds for the whole process, so it is lifted before the expectations run and may
    // want to write output.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(storage.read("save.conf"), toBytes("old"));
    // The one entry is save.conf itself, so no half-written file stays beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(Storage, TwoGamesWritingAtOnceKeepTheirFilesApart) {
    const TemporaryFolder folder;
    // Each thread has its own storage object on the shared folder and writes its file's name as
    // the content, so bytes that land in the wrong file show at the next read.
    const auto keepSaving = [&](const std::string& name) {
        FolderStorage storage(folder.path());
        for (int time = 0; time < 100; ++time) {
            ASSERT_TRUE(storage.write(name, toBytes(name)));
            ASSERT_EQ(storage.read(name), toBytes(name));
        }
    };
    // The threads are declared after the folder and join when they are destroyed, so both have
    // ended before the folder goes away.
    const std::jthread one(keepSaving, "one.conf"), other(keepSaving, "other.conf");
}

// Something planted under the temporary name is replaced, and never written through.
TEST(Storage, AWriteReplacesWhateverStandsUnderItsTemporaryName) {
    const TemporaryFolder outside;
    const std::string planted = std::string(FolderStorage::kUnfinishedFile);
    // The plants are a link to an existing file, a link to a file that does not exist, and a
    // folder that is not empty. A plain open would follow the links, and a plain remove would fail
    // on the folder.
    const std::vector<std::function<void(const std::filesystem::path&)>> plants{
        [&](const auto& at) { std::filesystem::create_symlink(outside.write("kept.txt", "outside"), at); },
        [&](const auto& at) { std::filesystem::create_symlink(outside.path() + "/made.txt", at); },
        [&](const auto& at) { std::filesystem::create_directories(at / "inner"); },
    };
    for (std::size_t plant = 0; plant < plants.size(); ++plant) {
        SCOPED_TRACE("plant " + std::to_string(plant));
        const TemporaryFolder folder;
        plants[plant](std::filesystem::path(folder.path()) / planted);
        FolderStorage storage(folder.path());
        EXPECT_TRUE(storage.write("save.conf", toBytes("record")));
        EXPECT_EQ(storage.read("save.conf"), toBytes("record"));
        EXPECT_FALSE(std::filesystem::is_symlink(folder.path() + "/save.conf"));
        // symlink_status looks at the link itself. A plain exists follows it and would report a
        // leftover dangling link as absent.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder.path() + "/" + planted)));
    }
    // Writing through the first link would have changed kept.txt, and writing through the second
    // would have created made.txt.
    EXPECT_EQ(FolderStorage(outside.path()).read("kept.txt"), toBytes("outside"));
    EXPECT_FALSE(std::filesystem::exists(outside.path() + "/made.txt"));
}

TEST(Storage, OnlyAFolderBlocksTheWritesUnderItsName) {
    const TemporaryFolder folder;
    FolderStorage storage(folder.path());
    std::filesystem::create_directories(folder.path() + "/level.pkg/inner");
    // The link points at nothing, so it does not block, and the write at the end succeeds under
    // its name. An invalid name such as "../escaped" is not reported as blocked either, although
    // writing to it is refused.
    std::filesystem::create_symlink(folder.path() + "/elsewhere", folder.path() + "/linked.pkg");
    folder.write("old.pkg", "old");
    EXPECT_FALSE(storage.write("level.pkg", toBytes("new")));
    EXPECT_TRUE(storage.isBlocked("level.pkg"));
    for (const char* name : {"linked.pkg", "old.pkg", "missing.pkg", "../escaped"}) {
        EXPECT_FALSE(storage.isBlocked(name)) << name;
    }
    EXPECT_TRUE(storage.write("linked.pkg", toBytes("new")));
}

TEST(Storage, AnOversizedFileIsNotRead) {
    const TemporaryFolder folder;
    // Growing the file by resizing puts it one byte over the limit without having to write that
    // much content.
    std::filesystem::resize_file(folder.write("huge.pkg", ""), Storage::kMaxFileSize + 1);
    EXPECT_FALSE(FolderStorage(folder.path()).read("huge.pkg"));
}

}  // namespace
}  // namespace brindlemark
