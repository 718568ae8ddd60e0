// The way to the shell, which a level only meets at the hand-over: `shell->walkNO()`.
#pragma once

#include "engine/contract/LevelBridge.h"
#include "engine/contract/LevelHost.h"

namespace brindlemark {

class HostLink {
public:
    void connect(LevelHost& host, LevelBridge& bridge, int level) {
        parentContainer_ = &host;
        objCommon_ = &bridge;
        WalkThrough_url_no_ = level;
    }

    LevelHost* operator->() const { return parentContainer_; }
    LevelBridge& objCommon() const { return *objCommon_; }
    /// The level's number.
    int WalkThrough_url_no() const { return WalkThrough_url_no_; }

private:
    LevelHost* parentContainer_ = nullptr;
    LevelBridge* objCommon_ = nullptr;
    int WalkThrough_url_no_ = 1;
};

}  // namespace brindlemark
