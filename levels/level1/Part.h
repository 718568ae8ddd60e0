// The base of every class that holds rules of this level: the engine's components, and the level's steps.
#pragma once

#include "engine/LevelPart.h"
#include "levels/level1/Items.h"
#include "levels/level1/Places.h"
#include "levels/level1/Steps.h"

namespace brindlemark::level1 {

class Part : public LevelPart {
public:
    struct Context {
        NRgamecontainer1& container;
        Steps& steps;
    };

protected:
    explicit Part(Context context) : LevelPart(context.container), steps(context.steps) {}

    Steps& steps;
};

}  // namespace brindlemark::level1
