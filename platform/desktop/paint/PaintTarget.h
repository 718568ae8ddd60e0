// What a painter puts its bitmaps on: pixels in memory, or a graphics card.
#pragma once

#include <memory>

#include "platform/desktop/paint/Bitmap.h"
#include "platform/desktop/paint/PixelRect.h"

namespace brindlemark {

struct Blit {
    Matrix matrix;   ///< from the bitmap's pixels to the target's
    PixelRect area;  ///< the pixels to paint
    float alpha = 1;
    float brightness = 1;
};

class PaintTarget {
public:
    virtual ~PaintTarget() = default;

    virtual PixelRect extent() const = 0;
    /// A graphics card stretches at no cost, but keeps nothing of the last frame.
    virtual bool isAccelerated() const = 0;

    /// Makes `area` black.
    virtual void clear(const PixelRect& area) = 0;
    virtual void draw(const BitmapPtr& bitmap, const Blit& blit) = 0;
};

}  // namespace brindlemark
