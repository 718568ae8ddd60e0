/*
 * Paints a drawing or one of its elements with librsvg and Cairo, crops the result to its painted
 * pixels and encodes it with libwebp. Boxes are held in whole pixels counted from the drawing's
 * origin, and are turned back into drawing units for librsvg's window and the final bounds.
 * paintAll() settles how large the canvas must be, trying larger ones until the paint no longer
 * meets an edge. Errors from librsvg are reported at the drawing's line, those from libwebp
 * without one.
 */
#include "tools/packer/Rasteriser.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "tools/packer/Drawing.h"

namespace brindlemark {
namespace {

constexpr float kPixelsPerUnit = 1.5f;
constexpr int kLargestSide = 4096;  // What every graphics card takes.
constexpr int kFirstMargin = 48;    // Room for blurs and shadows, which librsvg does not measure.
// Counts pixels, not sides: a picture of 100 by 576 is still lossless.
constexpr int kLargestLossless = 240 * 240;
constexpr float kLossyQuality = 92;

// Pixels counted from the drawing's origin; right and bottom are outside.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;

    // Rounds outwards, so that partly covered pixels are kept: x = 10.5 and w = 3 give 15.75 to
    // 20.25, hence left 15 and right 21.
    static PixelBox around(double x, double y, double w, double h) {
        // The clamp keeps huge values within an int, with room for the margins added later.
        const auto pixels = [](double units) { return std::clamp(units * kPixelsPerUnit, -1e6, 1e6); };
        return {static_cast<int>(std::floor(pixels(x))), static_cast<int>(std::floor(pixels(y))),
                static_cast<int>(std::ceil(pixels(x + w))), static_cast<int>(std::ceil(pixels(y + h)))};
    }

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return width() <= 0 || height() <= 0; }
    bool operator==(const PixelBox&) const = default;

    PixelBox grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    // The overlap of two boxes. If they do not meet, its width or height is zero or negative,
    // which empty() reports.
    PixelBox within(const PixelBox& limit) const {
        return {std::max(left, limit.left), std::max(top, limit.top), std::min(right, limit.right),
                std::min(bottom, limit.bottom)};
    }
    Rect inUnits() const {
        return {left / kPixelsPerUnit, top / kPixelsPerUnit, width() / kPixelsPerUnit,
                height() / kPixelsPerUnit};
    }
};

// Premultiplied ARGB, as Cairo paints it.
struct Canvas {
    PixelBox box;
    std::vector<std::uint32_t> pixels;

    // Takes the drawing's pixel coordinates, which may be negative, and not offsets into the
    // canvas.
    std::uint32_t at(int x, int y) const { return pixels[(y - box.top) * box.width() + x - box.left]; }
};

using SvgHandle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

void throwIfSet(GError* error, const Drawing& drawing) {
    if (!error) return;
    const std::string message = error->message;
    // Freed before the throw, which nothing after it would survive to do. The message has been
    // copied by then.
    g_error_free(error);
    throw PackError(drawing.line(), message);
}

SvgHandle open(const Drawing& drawing, const std::string& id, const Rect& window) {
    const std::string text = drawing.document(id, window);
    GError* error = nullptr;
    // On failure the handle is null, and unique_ptr does not call its deleter for null.
    SvgHandle handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
        g_object_unref);
    throwIfSet(error, drawing);
    return handle;
}

// The extent of the element's shapes and strokes.
PixelBox measure(const Drawing& drawing, const std::string& id) {
    const Rect& view = drawing.viewBox();
    const RsvgRectangle viewport{0, 0, view.w, view.h};
    RsvgRectangle ink{};
    GError* error = nullptr;
    // The null id measures the whole document that open() was given for `id`.
    rsvg_handle_get_geometry_for_layer(open(drawing, id, view).get(), nullptr, &viewport, &ink, nullptr,
                                       &error);
    throwIfSet(error, drawing);
    // The window opened is the view box, so the ink is counted from that box's corner, which is
    // added back here.
    return PixelBox::around(view.x + ink.x, view.y + ink.y, ink.width, ink.height);
}

Canvas paint(const Drawing& drawing, const std::string& id, const PixelBox& box) {
    if (box.empty()) return {};
    // Checked before the buffer is allocated; it also keeps width times height within an int, at
    // most 16,777,216.
    if (std::max(box.width(), box.height()) > kLargestSide) {
        throw PackError(drawing.line(), "the picture '#" + id + "' is too large");
    }
    // The window is the box in units and the viewport is the same box in pixels, which gives the
    // scale of 1.5. The buffer starts at zero, fully transparent.
    const SvgHandle handle = open(drawing, id, box.inUnits());
    Canvas canvas{box, std::vector<std::uint32_t>(box.width() * box.height())};
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvas.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, box.width(), box.height(), box.width() * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(box.width()), static_cast<double>(box.height())};
    GError* error = nullptr;
    rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    // Context and surface go before a possible throw, which would leak them, and before the canvas
    // whose pixels they borrow is handed on.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    throwIfSet(error, drawing);
    return canvas;
}

PixelBox paintedPart(const Canvas& canvas) {
    const PixelBox& box = canvas.box;
    // Starts inside out, with left at the right edge and top at the bottom. The first painted
    // pixel sets it right; if there is none, the box stays inverted or of no size and counts as
    // empty.
    PixelBox painted{box.right, box.bottom, box.left, box.top};
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            // With premultiplied colours, a pixel without alpha has no colour either, so zero
            // means unpainted.
            if (canvas.at(x, y) == 0) continue;
            painted = {std::min(painted.left, x), std::min(painted.top, y), std::max(painted.right, x + 1),
                       y + 1};
        }
    }
    return painted;
}

// A filter costs as much as its canvas is large, so the canvas starts small and grows while paint meets its
// edge.
Canvas paintAll(const Drawing& drawing, const std::string& id) {
    const Rect& view = drawing.viewBox();
    const PixelBox viewBox = PixelBox::around(view.x, view.y, view.w, view.h);
    if (id.empty()) return paint(drawing, id, viewBox);

    const PixelBox ink = measure(drawing, id);
    // A definition may be painted outside the view box, so its limit lies around its own ink.
    // Other elements are cut at the view box.
    const PixelBox limit = drawing.isDefinition(id) ? ink.grown(kLargestSide) : viewBox;
    // The margins tried are 48, 144, 432 and so on. The loop ends because the canvas either comes
    // to fill the view box or grows past kLargestSide, where paint() throws.
    for (int margin = kFirstMargin;; margin *= 3) {
        Canvas canvas = paint(drawing, id, ink.grown(margin).within(limit));
        const PixelBox painted = paintedPart(canvas);
        // Asks for one blank pixel around the paint, except where the limit cuts it. With a canvas
        // ending at 200 and paint up to 200, 201 is needed and the canvas grows; if the limit is
        // 200 too, the canvas will do.
        const PixelBox needed = painted.grown(1).within(limit);
        if (painted.empty() || needed.within(canvas.box) == needed) return canvas;
    }
}

// Divides the colour by its alpha, as libwebp expects it. Alpha 128 with a channel of 64 gives (64
// * 255 + 64) / 128 = 128; adding half the alpha rounds to the nearest value.
std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    // An alpha of 0 would divide by zero, and 255 changes nothing.
    if (alpha == 0 || alpha == 255) return pixel;
    const auto channel = [&](int shift) {
        // The limit of 255 keeps a channel from spilling into its neighbour when shifted.
        return std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// Small pictures are kept exactly. Large ones lose a little colour, and none of their alpha.
std::string encode(const Canvas& canvas, const PixelBox& part) {
    std::vector<std::uint32_t> pixels;
    for (int y = part.top; y < part.bottom; ++y) {
        for (int x = part.left; x < part.right; ++x) pixels.push_back(unpremultiplied(canvas.at(x, y)));
    }

    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture))
        throw PackError("libwebp is of another version");
    config.quality = kLossyQuality;
    config.use_sharp_yuv = true;
    // Must follow the settings above, because the preset puts its own quality in place of the
    // lossy one.
    if (std::ssize(pixels) <= kLargestLossless) WebPConfigLosslessPreset(&config, 3);

    std::string webp;
    picture.use_argb = true;
    // The stride counts pixels, not bytes.
    picture.width = picture.argb_stride = part.width();
    picture.height = part.height();
    picture.argb = pixels.data();
    picture.custom_ptr = &webp;
    // libwebp may deliver the file in several pieces, so each is appended. Returning 1 lets it go
    // on.
    picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* from) {
        static_cast<std::string*>(from->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
        return 1;
    };
    const bool encoded = WebPEncode(&config, &picture);
    // Releases what libwebp allocated itself; `pixels` still belongs to the vector.
    WebPPictureFree(&picture);
    if (!encoded) throw PackError("libwebp could not encode a picture");
    return webp;
}

}  // namespace

Raster rasterise(const Drawing& drawing, const std::string& id) {
    const Canvas canvas = paintAll(drawing, id);
    const PixelBox painted = paintedPart(canvas);
    // Must come before encode(), which needs at least one pixel.
    if (painted.empty()) {
        throw PackError(drawing.line(),
                        (id.empty() ? "the drawing" : "'#" + id + "'") + " paints nothing in view");
    }
    // The bounds are those of the whole pixels: 15 to 21 becomes x = 10 and a width of 4 units.
    return {painted.inUnits(), encode(canvas, painted)};
}

}  // namespace brindlemark
