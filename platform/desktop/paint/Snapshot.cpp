/*
 * Renders a draw list into a bitmap in memory through `Painter` and a software target, and saves
 * finished bitmaps as PNG files through Cairo.
 */
#include "platform/desktop/paint/Snapshot.h"

#include <cairo.h>

#include "platform/desktop/paint/Painter.h"
#include "platform/desktop/paint/SoftwareTarget.h"

namespace brindlemark {

Bitmap snapshot(DrawList list, float scale) {
    const PixelRect screen = PixelRect::nearest(Matrix{.a = scale, .d = scale}.apply(kStageRect));
    Bitmap bitmap(screen.width(), screen.height());
    // The target writes straight into `bitmap`, so the bitmap has to stay in place until painting
    // is done.
    SoftwareTarget target(bitmap);
    Painter().paint(std::move(list), target);
    return bitmap;
}

bool writePng(const Bitmap& bitmap, const std::string& path) {
    // Cairo takes mutable bytes, though writing the PNG only reads them.
    auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.row(0)));
    cairo_surface_t* surface = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, bitmap.width,
                                                                   bitmap.height, bitmap.stride());
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

}  // namespace brindlemark
