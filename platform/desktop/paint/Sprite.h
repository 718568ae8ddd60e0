// A sprite is a piece of art drawn into a bitmap at the size it has on the screen. This says which sprite a
// command needs, and where that goes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/paint/Bitmap.h"
#include "platform/desktop/paint/PixelRect.h"
#include "platform/display/DrawList.h"

namespace brindlemark {

/// The pixels to the unit that pictures are packed at.
inline constexpr float kPackedScale = 1.5f;

/// All that decides the pixels of a sprite.
struct Sprite {
    std::shared_ptr<const Art> art;
    std::string text;
    int language = 0;
    std::optional<Glow> glow;
    Point fullScale{1, 1};  ///< pixels to the unit, for an element that is not scaled
    Point step{1, 1};       ///< what the element's own scale is rounded to

    /// Set when it is only these columns of the art: from the first up to the second.
    std::optional<std::pair<int, int>> columns;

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
    BitmapPtr bitmap;     ///< once it has been needed
};

inline bool isUpright(const Matrix& matrix) {
    return matrix.b == 0 && matrix.c == 0;
}

/// A part that lies within an opaque part of the same glowing element adds nothing to its outline.
void dropHiddenHalos(DrawList& list);

/// How the stage is stretched over a screen.
struct Projection {
    PixelRect screen;
    /// No picture is decoded at more pixels to the unit; for a target that stretches at no cost.
    float finestPicture = INFINITY;

    /// Mostly one sprite; none for a command that paints nothing, and three for a wide plate.
    std::vector<Placement> place(const DrawCommand& command) const;
    /// The sprite for `command`, all in one piece.
    Sprite spriteFor(const DrawCommand& command) const;
    bool operator==(const Projection&) const = default;
};

}  // namespace brindlemark
