/*
 * Finds a point where a press really lands on a clip by asking the stage's hit test, and reports a
 * miss as a test failure at the caller's line. Tapping and explaining share one search, so they
 * agree on what is in reach. A drop needs only a shown target with some area on the stage; what
 * covers it is not considered.
 */
#include "tests/support/Aim.h"

#include <algorithm>
#include <cmath>

namespace brindlemark {
namespace {

constexpr int kGridSide = 15;

// For a clip partly off the stage, the middle meant elsewhere is that of this visible part.
Rect partOnStage(const Clip& clip) {
    return clip.stageBounds().intersected(kStageRect);
}

/// Points spread over `box`, those nearest its middle first.
std::vector<Point> gridOver(const Rect& box) {
    std::vector<Point> points;
    // Starting at one half gives the middles of the cells, so no point lies on an edge: a box 150
    // wide is tried at 5, 15 and so on to 145.
    for (float row = 0.5f; row < kGridSide; ++row) {
        for (float column = 0.5f; column < kGridSide; ++column) {
            points.push_back({box.x + box.w * column / kGridSide, box.y + box.h * row / kGridSide});
        }
    }
    // Stable, so equally distant points keep their row order.
    std::ranges::stable_sort(points, {}, [middle = box.centre()](Point point) {
        return std::hypot(point.x - middle.x, point.y - middle.y);
    });
    return points;
}

std::optional<Point> tapPoint(StageStack& stages, const Clip& clip) {
    const Rect box = partOnStage(clip);
    if (!clip.isShown() || box.empty()) return std::nullopt;
    const auto reaches = [&](Point point) {
        const Clip* target = stages.targetAt(point);
        // A press on a child counts as reaching the clip.
        return target && clip.contains(*target);
    };
    if (reaches(box.centre())) return box.centre();
    const auto points = gridOver(box);
    const auto found = std::ranges::find_if(points, reaches);
    return found == points.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

void failAt(std::source_location caller, const std::string& message) {
    ADD_FAILURE_AT(caller.file_name(), static_cast<int>(caller.line())) << message;
}

testing::AssertionResult isInReach(StageStack& stages, const Clip& clip) {
    if (tapPoint(stages, clip)) return testing::AssertionSuccess() << clip.path() << " can be tapped";
    auto failure = testing::AssertionFailure() << clip.path() << " cannot be tapped: ";
    if (!clip.onStage()) return failure << "it is not on the stage";
    if (!clip.isShown()) return failure << "it is hidden";
    if (partOnStage(clip).empty()) return failure << "it has no area within the stage";
    // This cannot be the clip or its child, since tapPoint has already tried the centre.
    const Clip* target = stages.targetAt(partOnStage(clip).centre());
    if (!target) return failure << "it takes no input, or is masked";
    return failure << "a press on it goes to " << target->path();
}

std::optional<Point> aimAt(StageStack& stages, const Clip& clip, std::source_location caller) {
    const auto point = tapPoint(stages, clip);
    if (!point) failAt(caller, isInReach(stages, clip).message());
    return point;
}

std::optional<Point> aimDropAt(const Clip& target, std::source_location caller) {
    if (target.isShown() && !partOnStage(target).empty()) return partOnStage(target).centre();
    failAt(caller, "nothing can be dragged onto " + target.path() + ": it is not shown");
    return std::nullopt;
}

}  // namespace brindlemark
