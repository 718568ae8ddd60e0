/*
 * Tints premultiplied pixels and makes halos from shapes. haloOf() copies the shape's alpha into a
 * larger plane, blurs it one way and then the other, strengthens it, and colours it through
 * Bitmap::multiply(). Each blur transposes the plane, so the second call takes width and height
 * swapped and restores the orientation.
 */
#include "platform/desktop/paint/Bitmap.h"

#include <algorithm>

namespace brindlemark {
namespace {

constexpr int kBlurPasses = 3;    // three box blurs are as good as a Gaussian
constexpr int kHaloStrength = 2;  // a blur leaves the shape's edge at half

using Plane = std::vector<std::uint8_t>;

/// Scales each channel of a premultiplied pixel by its own factor.
class Multiplier {
public:
    // Premultiplies the tint, so that the product stays premultiplied. The other factors are
    // computed from a_, which must therefore stay declared first.
    explicit Multiplier(Color color)
        : a_(color.a), r_(color.r * a_ / 255), g_(color.g * a_ / 255), b_(color.b * a_ / 255) {}

    std::uint32_t operator()(std::uint32_t pixel) const {
        const auto channel = [pixel](int shift, std::uint32_t factor) {
            // Stands in for a division by 255: factor 255 keeps a channel exactly, and factor 0
            // clears it.
            return ((pixel >> shift & 255) * (factor + 1) >> 8) << shift;
        };
        return channel(24, a_) | channel(16, r_) | channel(8, g_) | channel(0, b_);
    }

private:
    std::uint32_t a_, r_, g_, b_;
};

/// Blurs each row, and turns the rows into columns, so that a second call blurs the other way.
Plane blurredAndTransposed(const Plane& plane, int width, int height, int radius) {
    Plane result(plane.size());
    // One over the window's width, with 16 fraction bits. Rounding down keeps a full window within
    // a byte: at radius 2 the share is 13107, and 5 * 255 * 13107 >> 16 is 254.
    const std::uint32_t share = (1u << 16) / (2 * radius + 1);
    // Only the middle of either buffer is written, so the zeros at both ends survive each swap and
    // count as empty pixels beyond the row.
    Plane line(width + 2 * radius + 1), next(line.size());
    for (int y = 0; y < height; ++y) {
        std::copy_n(plane.begin() + y * width, width, line.begin() + radius);
        for (int pass = 0; pass < kBlurPasses; ++pass) {
            std::uint32_t sum = 0;
            for (int x = 0; x < 2 * radius; ++x) sum += line[x];
            for (int x = 0; x < width; ++x) {
                sum += line[x + 2 * radius];
                next[x + radius] = static_cast<std::uint8_t>(sum * share >> 16);
                sum -= line[x];
            }
            line.swap(next);
        }
        for (int x = 0; x < width; ++x) result[x * height + y] = line[x + radius];
    }
    return result;
}

}  // namespace

Bitmap::Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}

void Bitmap::multiply(Color color) {
    if (color == Color{}) return;
    std::ranges::transform(pixels, pixels.begin(), Multiplier(color));
    opaque = opaque && color.a == 255;
}

Bitmap haloOf(const Bitmap& shape, Color color, int marginX, int marginY) {
    Bitmap halo(shape.width + 2 * marginX, shape.height + 2 * marginY);
    Plane alpha(halo.pixels.size());
    for (int y = 0; y < shape.height; ++y) {
        std::transform(shape.row(y), shape.row(y) + shape.width, &alpha[(y + marginY) * halo.width + marginX],
                       [](std::uint32_t pixel) { return static_cast<std::uint8_t>(pixel >> 24); });
    }
    // Each pass spreads the alpha by one radius, so a third of the margin keeps all three inside
    // it: a margin of 10 gives radius 3 and a reach of 9.
    alpha = blurredAndTransposed(alpha, halo.width, halo.height, marginX / kBlurPasses);
    alpha = blurredAndTransposed(alpha, halo.height, halo.width, marginY / kBlurPasses);
    // The multiplication copies the byte into all four channels, which is premultiplied white: 100
    // doubles to 0xC8 and becomes 0xC8C8C8C8.
    std::ranges::transform(alpha, halo.pixels.begin(),
                           [](int value) { return std::min(value * kHaloStrength, 255) * 0x01010101u; });
    halo.multiply(color);
    return halo;
}

}  // namespace brindlemark
