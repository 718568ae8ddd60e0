/*
 * Runs the built game as a child process and lets a test wait for its writes. The watch on the
 * storage folder is opened first and passed to the private constructor, which starts the program
 * and opens a descriptor for its end. waitForWrite() polls both, and forgetWrites() drains the
 * watch.
 */
#include "tests/faults/RunningGame.h"

#include <poll.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <stdexcept>

#include "tests/support/Folders.h"

namespace brindlemark {
namespace {

constexpr int kPatienceMilliseconds = 60'000;

int watch(const std::string& folder) {
    const int changes = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify_add_watch(changes, folder.c_str(), IN_CREATE | IN_MODIFY) < 0) {
        throw std::runtime_error("cannot watch " + folder);
    }
    return changes;
}

std::vector<std::string> environmentFor(const std::string& storageFolder) {
    // The game is given the parent, as storageFolder is its own folder inside the data folder.
    return {"XDG_DATA_HOME=" + std::filesystem::path(storageFolder).parent_path().string(),
            "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
}

void limitFiles(rlim_t largestFile) {
    const rlimit limit{largestFile, largestFile};
    // By default this signal ends a process that writes past the limit; ignored, the write fails
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace

RunningGame::RunningGame(const std::string& storageFolder, rlim_t largestFile)
    : RunningGame(watch(storageFolder), storageFolder, largestFile) {}

RunningGame::RunningGame(int changes, const std::string& storageFolder, rlim_t largestFile)
    : ChildProcess({buildFolder() + "/brindlemark"}, environmentFor(storageFolder),
                   [=] { limitFiles(largestFile); }),
      changes_(changes),
      ending_(static_cast<int>(syscall(SYS_pidfd_open, id(), 0))) {}

RunningGame::~RunningGame() {
    ::close(ending_);
    ::close(changes_);
}

bool RunningGame::waitForWrite() {
    std::array<pollfd, 2> sources{{{changes_, POLLIN}, {ending_, POLLIN}}};
    poll(sources.data(), sources.size(), kPatienceMilliseconds);
    // Events are not read here, so later calls return at once until forgetWrites().
    return sources[0].revents != 0;
}

void RunningGame::forgetWrites() {
    std::array<char, 4096> events;
    while (read(changes_, events.data(), events.size()) > 0) {
    }
}

}  // namespace brindlemark
