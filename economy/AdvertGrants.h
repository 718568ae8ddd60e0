// What a watched advert pays, which depends on the panel that is open.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

class LockedLevelPanel;
class ShellTimeline;
class Wallet;
struct SavedState;

class AdvertGrants : public Owner {
public:
    struct Neighbours {
        SavedState& saved;
        ShellTimeline& timeline;
        Wallet& wallet;
        LockedLevelPanel& lockedLevelPanel;
    };
    explicit AdvertGrants(const Neighbours& neighbours) : use_(neighbours) {}

    void doWatchVideoAction();
    void countLadderAdvert();

private:
    Neighbours use_;
};

}  // namespace brindlemark
