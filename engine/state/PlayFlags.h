// The three unsaved switches that the engine's components and the level all work.
#pragma once

namespace brindlemark {

struct PlayFlags {
    /// Play is idle: the guided tutorial may make an automatic hint at the next tick.
    bool hintnewvar = false;
    /// An inner view's close button and the toolbar's back button are honoured.
    bool closecheck = true;
    /// The clock does not count, and the strip does not scroll.
    bool pausevar = false;
};

}  // namespace brindlemark
