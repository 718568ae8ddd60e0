// Where to put a finger so that it reaches an element, found through the real hit test.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <source_location>

#include "platform/desktop/StageStack.h"

namespace brindlemark {

void failAt(std::source_location caller, const std::string& message);

/// Says why not: it is off the stage, hidden, deaf or covered.
testing::AssertionResult isInReach(StageStack& stages, const Clip& clip);
/// The point nearest its middle where a press reaches `clip` or something inside it. Without one, the test
/// fails.
std::optional<Point> aimAt(StageStack& stages, const Clip& clip,
                           std::source_location caller = std::source_location::current());
/// Where a drag onto `target` lets go. When it is not shown, the test fails.
std::optional<Point> aimDropAt(const Clip& target, std::source_location caller);

}  // namespace brindlemark
