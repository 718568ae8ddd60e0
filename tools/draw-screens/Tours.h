// The scenes that draw-screens visits. A tour starts with a new game, and each scene goes on from the last.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/draw-screens/Visitor.h"

namespace brindlemark {

struct Scene {
    const char* name;
    std::function<void(Visitor&)> reach;
    /// A series of pages is reached once for each. `Visitor::page` counts them from 1.
    int pages = 1;
    /// From reaching it to drawing it.
    Time wait = 1200ms;
};

struct Tour {
    const char* name;
    std::vector<Scene> scenes;
};

/// Reaches every scene of the tour in turn, each page of it too, and hands each to `look` once it has waited.
/// It stops at the first failure, since the scenes after it would not be what they say.
void takeTour(const Tour& tour, Visitor& visitor, const std::function<void(const Scene&)>& look);

std::vector<Tour> shellTours();
std::vector<Tour> levelTours();
std::vector<Tour> economyTours();
/// All of the above, in that order.
std::vector<Tour> everyTour();

/// For the tests that take each tour as a parameter.
std::string testNameOf(const testing::TestParamInfo<Tour>& tour);
void PrintTo(const Tour& tour, std::ostream* out);

}  // namespace brindlemark
