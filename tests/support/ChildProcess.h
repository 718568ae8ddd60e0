// A program that a test has started. It outlives neither this object nor the test's own process.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace brindlemark {

class ChildProcess {
public:
    /// The program is looked for on the path. It gets only this `environment`, as "NAME=value", and
    /// `beforeStart` runs in the new process.
    explicit ChildProcess(const std::vector<std::string>& command,
                          const std::vector<std::string>& environment = {},
                          const std::function<void()>& beforeStart = {});
    ~ChildProcess() { kill(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t id() const { return id_; }

    /// Asks it to end, as closing its window does.
    void close();
    /// Waits for its end, and returns whether that was an orderly one.
    bool endsWell();
    /// Ends it on the spot.
    void kill();

private:
    pid_t id_;
};

}  // namespace brindlemark
