/*
 * Paints bitmaps onto rows of pixels in memory by wrapping source and destination in Cairo
 * surfaces for the length of one call. `draw` applies the brightness, on a copy, and leaves
 * clipping, transform and filtering to `blend`. `resized` uses `blend` too, with a fresh bitmap as
 * its destination.
 */
#include "platform/desktop/paint/SoftwareTarget.h"

#include <cairo.h>

#include "platform/desktop/paint/Sprite.h"

namespace brindlemark {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

constexpr std::uint32_t kBlack = 0xff000000;

// The surface borrows the pixels and copies nothing, so they must outlive it.
Surface surfaceOver(const std::uint32_t* pixels, cairo_format_t format, int width, int height, int stride) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels));
    return {cairo_image_surface_create_for_data(bytes, format, width, height, stride),
            &cairo_surface_destroy};
}

}  // namespace

void SoftwareTarget::clear(const PixelRect& area) {
    // The stride is in bytes but `pixels_` advances by whole pixels: 400 bytes make a row of 100.
    // The area is not clipped here and must lie within the extent.
    const int rowLength = stride_ / static_cast<int>(sizeof *pixels_);
    for (int y = area.top; y < area.bottom; ++y)
        std::fill_n(pixels_ + y * rowLength + area.left, area.width(), kBlack);
}

void SoftwareTarget::draw(const BitmapPtr& bitmap, const Blit& blit) {
    if (blit.brightness >= 1) return blend(*bitmap, blit);
    // The bitmap is shared with other holders, so a copy is darkened. A brightness of 0.5
    // multiplies each colour by 127, as the fraction is cut off.
    Bitmap dimmed = *bitmap;
    const auto grey = static_cast<std::uint8_t>(255 * blit.brightness);
    dimmed.multiply({grey, grey, grey});
    blend(dimmed, blit);
}

void SoftwareTarget::blend(const Bitmap& bitmap, const Blit& blit) {
    const bool upright = isUpright(blit.matrix);
    const Surface source =
        surfaceOver(bitmap.row(0), bitmap.opaque && upright ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                    bitmap.width, bitmap.height, bitmap.stride());
    const Surface target = surfaceOver(pixels_, CAIRO_FORMAT_ARGB32, width_, height_, stride_);
    const Context context(cairo_create(target.get()), &cairo_destroy);
    cairo_t* cairo = context.get();
    // The clip is set before the matrix, because the blit's area is in pixels of the target and
    // must not be transformed.
    cairo_rectangle(cairo, blit.area.left, blit.area.top, blit.area.width(), blit.area.height());
    cairo_clip(cairo);

    // A matrix that cannot be inverted makes the context paint nothing, which is what it would show.
    const auto& [a, b, c, d, tx, ty] = blit.matrix;
    const cairo_matrix_t matrix{a, b, c, d, tx, ty};
    cairo_set_matrix(cairo, &matrix);
    cairo_set_source_surface(cairo, source.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
    // An upright bitmap fills whole pixels up to its edge; a turned one fades out there, which smooths it.
    cairo_pattern_set_extend(cairo_get_source(cairo), upright ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
    cairo_paint_with_alpha(cairo, blit.alpha);
}

Bitmap resized(const Bitmap& bitmap, int width, int height) {
    Bitmap result(width, height);
    result.opaque = bitmap.opaque;
    SoftwareTarget target(result);
    // Halving a 200 pixel width to 100 gives a factor of 0.5 across; each axis has its own.
    const Matrix shrink{.a = static_cast<float>(width) / static_cast<float>(bitmap.width),
                        .d = static_cast<float>(height) / static_cast<float>(bitmap.height)};
    target.blend(bitmap, {shrink, target.extent()});
    return result;
}

}  // namespace brindlemark
