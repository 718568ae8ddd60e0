// The server's list of the current version of each level package.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

struct Platform;
struct SavedState;
struct Settings;

class VersionList : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        SavedState& saved;
    };
    explicit VersionList(const Neighbours& neighbours) : use_(neighbours) {}

    void levelVersionCheckFun();

private:
    Neighbours use_;
};

}  // namespace brindlemark
