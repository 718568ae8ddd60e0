// The real program, started without a screen or a speaker, and watched as it writes.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <string>

namespace brindlemark {

class RunningGame {
public:
    /// `storageFolder` must exist, as `brindlemark` in a data folder. A write beyond `largestFile` bytes
    /// fails.
    explicit RunningGame(const std::string& storageFolder, rlim_t largestFile = RLIM_INFINITY);
    ~RunningGame();
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    /// Returns the moment it makes or changes a file. False when it ends first, or a minute passes.
    bool waitForWrite();
    /// Passes over the writes that it has made so far.
    void forgetWrites();

    /// Asks it to end, as closing its window does.
    void close();
    /// Waits for its end, and returns whether that was an orderly one.
    bool endsWell();
    /// Ends it on the spot.
    void kill();

private:
    int changes_;
    pid_t process_;
    int ending_;  ///< becomes readable when the process ends
};

}  // namespace brindlemark
