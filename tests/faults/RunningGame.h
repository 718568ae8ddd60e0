// The real program, started without a screen or a speaker, and watched as it writes.
#pragma once

#include <sys/resource.h>

#include <string>

#include "tests/support/ChildProcess.h"

namespace brindlemark {

class RunningGame : public ChildProcess {
public:
    /// `storageFolder` must exist, as `brindlemark` in a data folder. A write beyond `largestFile` bytes
    /// fails.
    explicit RunningGame(const std::string& storageFolder, rlim_t largestFile = RLIM_INFINITY);
    ~RunningGame();

    /// Returns the moment it makes or changes a file. False when it ends first, or a minute passes.
    bool waitForWrite();
    /// Passes over the writes that it has made so far.
    void forgetWrites();

private:
    /// The watch is set before the program starts, so that no write is missed.
    RunningGame(int changes, const std::string& storageFolder, rlim_t largestFile);

    int changes_;
    int ending_;  ///< becomes readable when the process ends
};

}  // namespace brindlemark
