// The page that is on show while the current level is fetched and loaded.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class ShellTimeline;
struct Platform;
struct SavedState;
struct Settings;

class LoadingPage : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        const Settings& settings;
        SavedState& saved;
        ShellTimeline& timeline;
    };
    explicit LoadingPage(const Neighbours& neighbours) : use_(neighbours) {}

    void enter();

private:
    Neighbours use_;
};

}  // namespace brindlemark
