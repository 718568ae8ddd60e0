// The headless platform as a test uses it: controls are tapped where they are drawn, through the real hit
// test, and any absorbed error fails the test.
#pragma once

#include <gtest/gtest.h>

#include <source_location>

#include "platform/headless/HeadlessPlatform.h"

namespace brindlemark {

class TestPlatform : public HeadlessPlatform {
public:
    using Caller = std::source_location;

    explicit TestPlatform(HeadlessOptions options = {});

    using HeadlessPlatform::drag;
    using HeadlessPlatform::press;
    using HeadlessPlatform::tap;

    /// Says why not: it is off the stage, hidden, deaf or covered.
    testing::AssertionResult canTap(const Clip& clip);

    // Each fails the test, and does nothing, when the clip cannot be tapped.
    void tap(const Clip& clip, Caller caller = Caller::current());
    void press(const Clip& clip, Caller caller = Caller::current());
    void drag(const Clip& clip, Point to, Caller caller = Caller::current());
    /// Lets go over the middle of `target`, which must be shown.
    void drag(const Clip& clip, const Clip& target, Caller caller = Caller::current());

    /// Fails the test when `condition` does not come to hold within `limit`.
    void waitUntil(const std::function<bool()>& condition, Time limit = 60s,
                   Caller caller = Caller::current());
};

}  // namespace brindlemark
