/*
 * Turns a clip into a point on the stages, then hands that point to the headless platform's own
 * tap, press or drag. When no point is found nothing is pressed. Each method passes its caller
 * along, so that a failure can be reported at the test's own line.
 */
#include "tests/support/TestPlatform.h"

#include "tests/support/Aim.h"

namespace brindlemark {
namespace {

HeadlessOptions failingOnErrors(HeadlessOptions options) {
    // A test that expects errors brings its own handler, which is kept.
    if (!options.onError) {
        options.onError = [](const std::string& error) { ADD_FAILURE() << "absorbed error: " << error; };
    }
    return options;
}

}  // namespace

TestPlatform::TestPlatform(HeadlessOptions options) : HeadlessPlatform(failingOnErrors(std::move(options))) {}

testing::AssertionResult TestPlatform::canTap(const Clip& clip) {
    return isInReach(stages(), clip);
}

void TestPlatform::tap(const Clip& clip, Caller caller) {
    if (const auto point = aimAt(stages(), clip, caller)) tap(*point);
}

void TestPlatform::press(const Clip& clip, Caller caller) {
    if (const auto point = aimAt(stages(), clip, caller)) press(*point);
}

void TestPlatform::drag(const Clip& clip, Point to, Caller caller) {
    if (const auto point = aimAt(stages(), clip, caller)) drag(*point, to);
}

void TestPlatform::drag(const Clip& clip, const Clip& target, Caller caller) {
    // The target is aimed at first, so a bad one stops the drag before the press.
    if (const auto to = aimDropAt(target, caller)) drag(clip, *to, caller);
}

void TestPlatform::waitUntil(const std::function<bool()>& condition, Time limit, Caller caller) {
    if (!advanceUntil(condition, limit)) failAt(caller, "what was waited for did not happen");
}

}  // namespace brindlemark
