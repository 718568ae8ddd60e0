// How the play screen's buttons look while the level holds its input. A hold that lasts darkens them, so that
// the player sees that a press would be swallowed; they are bright again the moment input returns.
#pragma once

#include "platform/display/Clip.h"
#include "platform/time/Owner.h"

namespace brindlemark {

class HeldLook {
public:
    /// How dark the HUD and the toolbar grow.
    static constexpr float kBrightness = 0.5f;

    explicit HeldLook(Clip& gameMc) : gameMc_(gameMc) {}

    /// Follows the level's input. A hold shorter than the grace shows nothing, so that quick locks do not
    /// flicker; nor does input that one animation hands straight to the next.
    void follow(bool held);

private:
    void darken();
    void restore();

    Clip& gameMc_;
    Owner pending_;  ///< the grace, the darkening or the restoring
    bool held_ = false;
    bool darkened_ = false;
};

}  // namespace brindlemark
