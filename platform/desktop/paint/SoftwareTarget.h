// Paints on pixels in memory with Cairo, which blends premultiplied colour and filters any affine transform.
// SDL's own software renderer does neither.
#pragma once

#include "platform/desktop/paint/PaintTarget.h"

namespace brindlemark {

class SoftwareTarget : public PaintTarget {
public:
    /// `pixels` are rows of 0xAARRGGBB, `stride` bytes apart, and stay the caller's.
    SoftwareTarget(std::uint32_t* pixels, int width, int height, int stride)
        : pixels_(pixels), width_(width), height_(height), stride_(stride) {}
    explicit SoftwareTarget(Bitmap& bitmap)
        : SoftwareTarget(bitmap.row(0), bitmap.width, bitmap.height, bitmap.stride()) {}

    PixelRect extent() const override { return {0, 0, width_, height_}; }
    bool isAccelerated() const override { return false; }
    void clear(const PixelRect& area) override;
    void draw(const BitmapPtr& bitmap, const Blit& blit) override;
    /// Leaves the blit's brightness aside.
    void blend(const Bitmap& bitmap, const Blit& blit);

private:
    std::uint32_t* pixels_;
    int width_, height_, stride_;
};

/// Smooth down to half the size.
Bitmap resized(const Bitmap& bitmap, int width, int height);

}  // namespace brindlemark
