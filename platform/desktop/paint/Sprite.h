// A sprite is a piece of art drawn into a bitmap at the size it has on the screen. This says which sprite a
// command needs, and where that goes.
#pragma once

#include <string>

#include "platform/desktop/paint/PixelRect.h"
#include "platform/display/DrawList.h"

namespace brindlemark {

/// All that decides the pixels of a sprite.
struct Sprite {
    std::shared_ptr<const Art> art;
    std::string text;
    int language = 0;
    std::optional<Glow> glow;
    Point fullScale{1, 1};  ///< pixels to the unit, for an element that is not scaled
    Point step{1, 1};       ///< what the element's own scale is rounded to

    Point scale() const { return {fullScale.x * step.x, fullScale.y * step.y}; }
    /// Where its bitmap lies, in its own pixels, counted from the art's origin.
    PixelRect box() const;
    /// Equal for sprites that look the same.
    std::string key() const;
    /// Null for a plate or a text.
    const PictureArt* picture() const { return std::get_if<PictureArt>(art.get()); }
};

struct Placement {
    Sprite sprite;
    Matrix matrix;        ///< from the bitmap's pixels to the screen's
    PixelRect bounds;     ///< it paints nothing outside them
    bool opaque = false;  ///< it hides everything within its bounds
};

inline bool isUpright(const Matrix& matrix) {
    return matrix.b == 0 && matrix.c == 0;
}

/// How the stage is stretched over a screen.
struct Projection {
    PixelRect screen;
    /// No picture is decoded at more pixels to the unit; for a target that stretches at no cost.
    float finestPicture = INFINITY;

    Placement place(const DrawCommand& command) const;
    bool operator==(const Projection&) const = default;
};

}  // namespace brindlemark
