#include "tools/draw-screens/Tours.h"

#include <gtest/gtest.h>

namespace brindlemark {

void takeTour(const Tour& tour, Visitor& visitor, const std::function<void(const Scene&)>& look) {
    for (const Scene& scene : tour.scenes) {
        SCOPED_TRACE(scene.name);
        for (visitor.page = 1; visitor.page <= scene.pages && !testing::Test::HasFailure(); ++visitor.page) {
            scene.reach(visitor);
            visitor.game.advance(scene.wait);
            look(scene);
        }
    }
}

}  // namespace brindlemark
