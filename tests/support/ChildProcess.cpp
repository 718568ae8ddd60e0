/*
 * Starts a program by fork and exec and holds its id until the end has been waited for. Waiting
 * sets the id to zero, after which closing and killing send no signal, so the destructor may
 * follow either.
 */
#include "tests/support/ChildProcess.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace brindlemark {
namespace {

std::vector<char*> nullEnded(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command,
                           const std::vector<std::string>& environment,
                           const std::function<void()>& beforeStart) {
    const auto arguments = nullEnded(command), variables = nullEnded(environment);
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start " + command.front());
    if (id_ > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (beforeStart) beforeStart();
    execvpe(arguments.front(), arguments.data(), variables.data());
    // Reached only when the program could not be started. _exit skips the exit handlers copied
    // from the test process.
    _exit(EXIT_FAILURE);
}

void ChildProcess::close() {
    if (id_) ::kill(id_, SIGTERM);
}

bool ChildProcess::endsWell() {
    // Stays -1 without a child to wait for, so a second call returns false.
    int status = -1;
    if (id_) waitpid(std::exchange(id_, 0), &status, 0);
    return status == 0;
}

void ChildProcess::kill() {
    if (id_) ::kill(id_, SIGKILL);
    endsWell();
}

}  // namespace brindlemark
