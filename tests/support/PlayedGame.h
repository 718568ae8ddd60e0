// All that a `LevelPlayer` needs of a running game, so that the same player serves on the headless platform
// and in the real window.
#pragma once

#include "engine/contract/LevelContainer.h"
#include "platform/desktop/StageStack.h"

namespace brindlemark {

class PlayedGame {
public:
    virtual ~PlayedGame() = default;

    /// The hosted level. An error when there is none.
    virtual LevelContainer& level() = 0;
    virtual StageStack& stages() = 0;

    virtual void advance(Time time) = 0;
    virtual void tapAt(Point point) = 0;
    virtual void dragAlong(Point from, Point to) = 0;
};

}  // namespace brindlemark
