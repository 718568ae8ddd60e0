// The short messages that a level shows over its scene.
#pragma once

#include "engine/Components.h"
#include "platform/time/Owner.h"

namespace brindlemark {

class MessagePopup : public Owner {
public:
    /// The engine's one message. Every other number is the level's choice.
    static constexpr int kWrongCode = 5;

    MessagePopup(Owner& parent, PlayScreen& screen) : Owner(parent), screen_(screen) {}

    /// Shows that frame of `Mtxt`, and hides whatever is on show four seconds later.
    void MFuntxt(int number);
    void hide();

private:
    PlayScreen& screen_;
};

}  // namespace brindlemark
