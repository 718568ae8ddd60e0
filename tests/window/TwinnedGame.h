// The real program in its window, played in step with a headless twin. The twin says where a control is and
// what the screen must look like by then; the real mouse clicks once the window looks like that.
#pragma once

#include "platform/desktop/paint/Painter.h"
#include "platform/desktop/services/StandInServices.h"
#include "tests/support/TestGame.h"
#include "tests/window/Sight.h"
#include "tests/window/VirtualDisplay.h"

namespace brindlemark {

/// Each operation is an error when the window does not come to look like the twin. Both pictures are then
/// left in the build folder.
class TwinnedGame {
public:
    /// Gives the element, or null while it is not there.
    using Finder = std::function<const Clip*()>;

    void launch();
    /// Returns whether the program ended in good order.
    bool close();
    /// Ends both on the spot, as a phone ends a game in the background: nothing is saved on the way out.
    void kill();

    TestGame& twin() { return twin_; }
    /// Lets the twin come to rest, and waits until the window shows the element in the same surroundings.
    void see(const Finder& find);
    /// The same, and then clicks it in both.
    void click(const Finder& find);

private:
    struct Click {
        Sight sight;
        Point point;
    };

    Click watchBoth(const Finder& find);
    const Bitmap& paintTwin();
    void waitForWindow(const Sight& sight, const std::string& what);

    VirtualDisplay display_;
    TemporaryFolder data_;
    std::optional<ChildProcess> program_;
    std::optional<Click> lastClick_;

    TestGame twin_;
    MemoryStorage accounts_;
    std::optional<StandInServices> services_;
    Painter painter_;
    Bitmap picture_;
};

}  // namespace brindlemark
