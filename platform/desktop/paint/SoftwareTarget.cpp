#include "platform/desktop/paint/SoftwareTarget.h"

#include <pixman.h>

#include "platform/desktop/paint/Sprite.h"

namespace brindlemark {
namespace {

using Image =
    std::unique_ptr<pixman_image_t, decltype([](pixman_image_t* image) { pixman_image_unref(image); })>;

constexpr std::uint32_t kBlack = 0xff000000;
/// What pixman's fixed-point numbers can hold.
constexpr float kLargestFixed = 32000;

Image sourceImage(const Bitmap& bitmap, bool upright) {
    Image image(pixman_image_create_bits(bitmap.opaque && upright ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8,
                                         bitmap.width, bitmap.height,
                                         const_cast<std::uint32_t*>(bitmap.row(0)), bitmap.stride()));
    // An upright bitmap fills whole pixels up to its edge; a turned one fades out there, which smooths it.
    pixman_image_set_repeat(image.get(), upright ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
    return image;
}

/// False for a transform so extreme that it would show nothing.
bool setSampling(pixman_image_t* image, const Matrix& toBitmap) {
    const auto& [a, b, c, d, tx, ty] = toBitmap;
    if (!(std::ranges::max({std::abs(a), std::abs(b), std::abs(c), std::abs(d), std::abs(tx), std::abs(ty)}) <
          kLargestFixed)) {
        return false;
    }
    const auto fixed = [](float value) { return pixman_double_to_fixed(double{value}); };
    const pixman_transform_t transform{
        {{fixed(a), fixed(c), fixed(tx)}, {fixed(b), fixed(d), fixed(ty)}, {0, 0, pixman_fixed_1}}};
    pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    return pixman_image_set_transform(image, &transform);
}

bool isWholePixelShift(const Matrix& matrix) {
    return matrix == Matrix{.tx = std::round(matrix.tx), .ty = std::round(matrix.ty)};
}

Image veil(float alpha) {
    if (alpha >= 1) return nullptr;
    const pixman_color_t color{0, 0, 0, static_cast<std::uint16_t>(alpha * 0xffff)};
    return Image(pixman_image_create_solid_fill(&color));
}

}  // namespace

void SoftwareTarget::clear(const PixelRect& area) {
    const int rowLength = stride_ / static_cast<int>(sizeof *pixels_);
    for (int y = area.top; y < area.bottom; ++y)
        std::fill_n(pixels_ + y * rowLength + area.left, area.width(), kBlack);
}

void SoftwareTarget::draw(const BitmapPtr& bitmap, const Blit& blit) {
    if (blit.brightness >= 1) return blend(*bitmap, blit);
    Bitmap dimmed = *bitmap;
    const auto grey = static_cast<std::uint8_t>(255 * blit.brightness);
    dimmed.multiply({grey, grey, grey});
    blend(dimmed, blit);
}

void SoftwareTarget::blend(const Bitmap& bitmap, const Blit& blit) {
    const Image source = sourceImage(bitmap, isUpright(blit.matrix));
    int sourceX = blit.area.left, sourceY = blit.area.top;
    if (isWholePixelShift(blit.matrix)) {
        sourceX -= static_cast<int>(blit.matrix.tx);
        sourceY -= static_cast<int>(blit.matrix.ty);
    } else if (const auto inverse = blit.matrix.inverse(); !inverse || !setSampling(source.get(), *inverse)) {
        return;
    }
    const Image target(pixman_image_create_bits(PIXMAN_a8r8g8b8, width_, height_, pixels_, stride_));
    pixman_image_composite32(PIXMAN_OP_OVER, source.get(), veil(blit.alpha).get(), target.get(), sourceX,
                             sourceY, 0, 0, blit.area.left, blit.area.top, blit.area.width(),
                             blit.area.height());
}

Bitmap resized(const Bitmap& bitmap, int width, int height) {
    Bitmap result(width, height);
    result.opaque = bitmap.opaque;
    SoftwareTarget target(result);
    const Matrix shrink{.a = static_cast<float>(width) / static_cast<float>(bitmap.width),
                        .d = static_cast<float>(height) / static_cast<float>(bitmap.height)};
    target.blend(bitmap, {shrink, target.extent()});
    return result;
}

}  // namespace brindlemark
