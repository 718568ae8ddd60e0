#include "tests/support/TestPlatform.h"

#include <algorithm>
#include <cmath>

namespace brindlemark {
namespace {

constexpr int kGridSide = 15;

HeadlessOptions failingOnErrors(HeadlessOptions options) {
    if (!options.onError) {
        options.onError = [](const std::string& error) { ADD_FAILURE() << "absorbed error: " << error; };
    }
    return options;
}

void failAt(std::source_location caller, const std::string& message) {
    ADD_FAILURE_AT(caller.file_name(), static_cast<int>(caller.line())) << message;
}

Rect partOnStage(const Clip& clip) {
    return clip.stageBounds().intersected(kStageRect);
}

/// Points spread over `box`, those nearest its middle first.
std::vector<Point> gridOver(const Rect& box) {
    std::vector<Point> points;
    for (float row = 0.5f; row < kGridSide; ++row) {
        for (float column = 0.5f; column < kGridSide; ++column) {
            points.push_back({box.x + box.w * column / kGridSide, box.y + box.h * row / kGridSide});
        }
    }
    std::ranges::stable_sort(points, {}, [middle = box.centre()](Point point) {
        return std::hypot(point.x - middle.x, point.y - middle.y);
    });
    return points;
}

}  // namespace

TestPlatform::TestPlatform(HeadlessOptions options) : HeadlessPlatform(failingOnErrors(std::move(options))) {}

std::optional<Point> TestPlatform::tapPoint(const Clip& clip) {
    const Rect box = partOnStage(clip);
    if (!clip.isShown() || box.empty()) return std::nullopt;
    const auto reaches = [&](Point point) {
        const Clip* target = stages().targetAt(point);
        return target && clip.contains(*target);
    };
    if (reaches(box.centre())) return box.centre();
    const auto points = gridOver(box);
    const auto found = std::ranges::find_if(points, reaches);
    return found == points.end() ? std::nullopt : std::optional(*found);
}

testing::AssertionResult TestPlatform::canTap(const Clip& clip) {
    if (tapPoint(clip)) return testing::AssertionSuccess() << clip.path() << " can be tapped";
    auto failure = testing::AssertionFailure() << clip.path() << " cannot be tapped: ";
    if (!clip.onStage()) return failure << "it is not on the stage";
    if (!clip.isShown()) return failure << "it is hidden";
    if (partOnStage(clip).empty()) return failure << "it has no area within the stage";
    const Clip* target = stages().targetAt(partOnStage(clip).centre());
    if (!target) return failure << "it takes no input, or is masked";
    return failure << "a press on it goes to " << target->path();
}

std::optional<Point> TestPlatform::requireTapPoint(const Clip& clip, Caller caller) {
    const auto point = tapPoint(clip);
    if (!point) failAt(caller, canTap(clip).message());
    return point;
}

void TestPlatform::tap(const Clip& clip, Caller caller) {
    if (const auto point = requireTapPoint(clip, caller)) tap(*point);
}

void TestPlatform::press(const Clip& clip, Caller caller) {
    if (const auto point = requireTapPoint(clip, caller)) press(*point);
}

void TestPlatform::drag(const Clip& clip, Point to, Caller caller) {
    if (const auto point = requireTapPoint(clip, caller)) drag(*point, to);
}

void TestPlatform::drag(const Clip& clip, const Clip& target, Caller caller) {
    if (!target.isShown() || partOnStage(target).empty()) {
        return failAt(caller, "nothing can be dragged onto " + target.path() + ": it is not shown");
    }
    drag(clip, partOnStage(target).centre(), caller);
}

void TestPlatform::waitUntil(const std::function<bool()>& condition, Time limit, Caller caller) {
    if (!advanceUntil(condition, limit)) failAt(caller, "what was waited for did not happen");
}

}  // namespace brindlemark
