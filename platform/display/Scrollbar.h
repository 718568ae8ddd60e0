// A vertical scrollbar, worked on art with a track `mcTrack`, a handle `mcDrag` that lies beside it in the
// same parent, and the arrows `mcUpLeft` and `mcDownRight`.
#pragma once

#include <functional>

#include "platform/display/Clip.h"

namespace brindlemark {

class Scrollbar : public Owner {
public:
    /// Hears the handle's position, from 0 at the top to 1 at the bottom, each time the player moves it.
    using Report = std::function<void(float position)>;

    /// An arrow moves the position by `arrowStep`.
    Scrollbar(Owner& parent, Clip& art, float arrowStep, Report report);

    float position() const { return position_; }
    /// Moves the handle without a report.
    void setPosition(float position);

private:
    /// The positions that the handle can take.
    Rect travel() const;
    void scrollTo(float position);
    void followHandle();
    void jumpToPress(const PointerEvent& press);
    void letGo();

    ClipPtr track_, handle_;
    Report report_;
    float position_ = 0;
};

}  // namespace brindlemark
