#include "tests/faults/RunningGame.h"

#include <poll.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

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

pid_t start(const std::string& storageFolder, rlim_t largestFile) {
    const std::string program = buildFolder() + "/brindlemark";
    const std::string home = "XDG_DATA_HOME=" + std::filesystem::path(storageFolder).parent_path().string();
    const std::array<const char*, 4> environment{home.c_str(), "SDL_VIDEODRIVER=dummy",
                                                 "SDL_AUDIODRIVER=dummy"};
    const rlimit limit{largestFile, largestFile};

    const pid_t process = fork();
    if (process < 0) throw std::runtime_error("cannot start " + program);
    if (process > 0) return process;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    execle(program.c_str(), program.c_str(), nullptr, environment.data());
    _exit(EXIT_FAILURE);
}

}  // namespace

RunningGame::RunningGame(const std::string& storageFolder, rlim_t largestFile)
    : changes_(watch(storageFolder)),
      process_(start(storageFolder, largestFile)),
      ending_(static_cast<int>(syscall(SYS_pidfd_open, process_, 0))) {}

RunningGame::~RunningGame() {
    kill();
    ::close(ending_);
    ::close(changes_);
}

bool RunningGame::waitForWrite() {
    std::array<pollfd, 2> sources{{{changes_, POLLIN}, {ending_, POLLIN}}};
    poll(sources.data(), sources.size(), kPatienceMilliseconds);
    return sources[0].revents != 0;
}

void RunningGame::forgetWrites() {
    std::array<char, 4096> events;
    while (read(changes_, events.data(), events.size()) > 0) {
    }
}

void RunningGame::close() {
    if (process_) ::kill(process_, SIGTERM);
}

bool RunningGame::endsWell() {
    int status = -1;
    if (process_) waitpid(std::exchange(process_, 0), &status, 0);
    return status == 0;
}

void RunningGame::kill() {
    if (process_) ::kill(process_, SIGKILL);
    endsWell();
}

}  // namespace brindlemark
