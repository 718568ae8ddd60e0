// Asks once for permission to notify, and registers the device at each launch that finds it given.
#pragma once

#include "platform/time/Owner.h"

namespace brindlemark {

struct Platform;
struct SavedState;

class PushRegistration : public Owner {
public:
    struct Neighbours {
        Platform& platform;
        SavedState& saved;
    };
    explicit PushRegistration(const Neighbours& neighbours) : use_(neighbours) {}

    void setUp();

private:
    Neighbours use_;
};

}  // namespace brindlemark
