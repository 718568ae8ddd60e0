#include "platform/desktop/UrlOpener.h"

#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace brindlemark {
namespace {

constexpr std::array<std::string_view, 3> kSchemes{"http://", "https://", "mailto:"};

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

    // An opener may live as long as the browser does, so it is not waited for until a later call.
    static std::vector<pid_t> openers;
    std::erase_if(openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

    std::string program = "xdg-open", address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t opener = 0;
    // The browser must not inherit the game's connections, and hold them open.
    posix_spawn_file_actions_t closing;
    posix_spawn_file_actions_init(&closing);
    posix_spawn_file_actions_addclosefrom_np(&closing, STDERR_FILENO + 1);
    const bool started =
        posix_spawnp(&opener, program.c_str(), &closing, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&closing);
    if (started) openers.push_back(opener);
    return started;
}

}  // namespace brindlemark
