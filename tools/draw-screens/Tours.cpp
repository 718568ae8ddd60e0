/*
 * Runs a tour scene by scene on one visitor, and joins the lists of the three parts into the one
 * that numbers the pictures.
 */
#include "tools/draw-screens/Tours.h"

#include <algorithm>
#include <iterator>

namespace brindlemark {

void takeTour(const Tour& tour, Visitor& visitor, const std::function<void(const Scene&)>& look) {
    for (const Scene& scene : tour.scenes) {
        SCOPED_TRACE(scene.name);
        // A failure also ends the scenes to come, since the flag stays set and their page loops
        // never begin.
        for (visitor.page = 1; visitor.page <= scene.pages && !testing::Test::HasFailure(); ++visitor.page) {
            scene.reach(visitor);
            visitor.game.advance(scene.wait);
            look(scene);
        }
    }
}

std::vector<Tour> everyTour() {
    std::vector<Tour> tours;
    for (auto part : {shellTours(), levelTours(), economyTours()})
        std::ranges::move(part, std::back_inserter(tours));
    return tours;
}

std::string testNameOf(const testing::TestParamInfo<Tour>& tour) {
    std::string name = tour.param.name;
    // GoogleTest takes no hyphen in a test's name, so `first-launch` becomes `first_launch`.
    std::ranges::replace(name, '-', '_');
    return name;
}

void PrintTo(const Tour& tour, std::ostream* out) {
    *out << tour.name;
}

}  // namespace brindlemark
