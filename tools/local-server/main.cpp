// The local server's command line.
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <vector>

#include "tools/local-server/LocalServer.h"

namespace {

// The port is fixed, and kUsage spells out the same number.
constexpr int kPort = 8750;

constexpr const char* kUsage = R"(usage: local-server [--until-parent-ends PID]
Serves the folder `content` beside this program at http://127.0.0.1:8750/, until it is
interrupted or until the process that started it, which has the id PID, has ended.
)";

/// False when the parent has ended already.
bool endWithParent(const std::string& parent) {
    // Requested before the comparison, because a parent that ended earlier sends no signal. In
    // that case the process already has another parent and the ids differ; if the parent ends
    // later, SIGTERM arrives.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    return std::to_string(getppid()) == parent;
}

}  // namespace

int main(int count, char** words) {
    const std::vector<std::string> arguments(words + 1, words + count);
    if (arguments.size() == 2 && arguments[0] == "--until-parent-ends") {
        // With nobody left to serve, this is a normal end. Wrong arguments give 2; a missing
        // folder or a failed start gives 1.
        if (!endWithParent(arguments[1])) return 0;
    } else if (!arguments.empty()) {
        std::cerr << kUsage;
        return 2;
    }

    // The link leads to the program itself, so the folder is found whatever the working directory
    // is.
    const auto content = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
    if (!std::filesystem::is_directory(content)) {
        std::cerr << "local-server: there is no folder " << content << '\n';
        return 1;
    }
    brindlemark::LocalServer server(content);
    server.printAnalyticsTo(std::cout);
    if (!server.start(kPort)) {
        std::cerr << "local-server: port " << kPort << " is taken\n";
        return 1;
    }
    // std::endl flushes, so a parent reading through a pipe gets this line before the endless
    // wait.
    std::cout << "local-server: serving " << server.url() << std::endl;
    // It holds nothing that needs saving, so a signal may simply end it.
    while (true) pause();
}
