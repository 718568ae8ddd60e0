// The two unsaved switches that the engine's components and the level all work.
#pragma once

namespace brindlemark {

struct PlayFlags {
    /// Play is idle: the guided tutorial may make an automatic hint at the next tick.
    bool hintnewvar = false;
    /// The clock does not count, and the strip does not scroll.
    bool pausevar = false;
};

}  // namespace brindlemark
