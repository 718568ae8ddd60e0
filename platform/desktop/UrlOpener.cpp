#include "platform/desktop/UrlOpener.h"

#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace brindlemark {
namespace {

constexpr std::array<std::string_view, 3> kSchemes{"http://", "https://", "mailto:"};

/// The desktop's own opener, and the one to try where that is missing or finds nothing to open with.
using Opener = std::array<const char*, 2>;
constexpr std::array kOpeners{Opener{"xdg-open", nullptr}, Opener{"gio", "open"}};

/// An opener that has found an application hands the address over and ends well within this. One that runs
/// on has started the application in its own place, which counts as handed over too.
constexpr auto kHandOverTime = std::chrono::seconds(1);
constexpr auto kGlance = std::chrono::milliseconds(10);

/// An opener may live as long as the browser does, so one that runs on is not waited for until a later call.
std::vector<pid_t> openers;

std::optional<pid_t> start(const Opener& opener, const std::string& url) {
    std::vector<std::string> words{opener[0]};
    if (opener[1]) words.emplace_back(opener[1]);
    words.push_back(url);
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t started = 0;
    // The browser must not inherit the game's connections, and hold them open.
    posix_spawn_file_actions_t closing;
    posix_spawn_file_actions_init(&closing);
    posix_spawn_file_actions_addclosefrom_np(&closing, STDERR_FILENO + 1);
    const int failure =
        posix_spawnp(&started, words[0].c_str(), &closing, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&closing);
    if (failure != 0) return std::nullopt;
    return started;
}

bool handsOver(pid_t opener) {
    for (auto waited = std::chrono::milliseconds(0); waited < kHandOverTime; waited += kGlance) {
        int status = 0;
        const pid_t ended = waitpid(opener, &status, WNOHANG);
        if (ended == opener) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (ended < 0) return false;
        std::this_thread::sleep_for(kGlance);
    }
    openers.push_back(opener);
    return true;
}

}  // namespace

bool isOpenableUrl(std::string_view url) {
    const auto startsUrl = [url](std::string_view scheme) {
        return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    };
    return std::ranges::any_of(kSchemes, startsUrl) &&
           std::ranges::none_of(url, [](unsigned char letter) { return std::iscntrl(letter); });
}

bool launchUrl(const std::string& url) {
    if (!isOpenableUrl(url)) return false;
    std::erase_if(openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
    return std::ranges::any_of(kOpeners, [&url](const Opener& opener) {
        const std::optional<pid_t> started = start(opener, url);
        return started && handsOver(*started);
    });
}

}  // namespace brindlemark
