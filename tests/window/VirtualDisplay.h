// An X server of the test's own, as large as the stage: its screen can be read, and its mouse moved.
#pragma once

#include <optional>

#include "platform/desktop/paint/Bitmap.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Folders.h"

namespace brindlemark {

class VirtualDisplay {
public:
    /// Returns once it takes clients.
    VirtualDisplay();
    ~VirtualDisplay();

    /// "DISPLAY=…", for a client's environment.
    const std::string& variable() const { return variable_; }
    pid_t serverId() const { return server_->id(); }
    Bitmap screen() const;

    void click(Point point) const;

private:
    TemporaryFolder folder_;
    std::optional<ChildProcess> server_;
    std::string variable_;
};

}  // namespace brindlemark
