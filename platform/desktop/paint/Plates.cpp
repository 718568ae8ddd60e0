/*
 * Shades rounded, stroked or blurred plates pixel by pixel, from the distance to the rounded edge.
 * drawPlate() fills a plain plate at once; otherwise PlateShader::startRow() sets up each row, and
 * pixelAt() shades its two sides and supplies a single colour for the even middle. The shader
 * works in the plate's units, and `scale` converts them to pixels. `box` is in pixels from the
 * plate's corner and may begin at negative positions, where the overhang lies.
 */
#include "platform/desktop/paint/Plates.h"

namespace brindlemark {
namespace {

/// A blur is twice the deviation of a Gaussian, which has died away by this many blurs from the edge.
constexpr float kBlurReach = 1.25f;

/// Premultiplied, with channels from 0 to 255.
struct Paint {
    float a = 0, r = 0, g = 0, b = 0;

    static Paint of(Color color) {
        const float alpha = color.a / 255.0f;
        return {1.0f * color.a, color.r * alpha, color.g * alpha, color.b * alpha};
    }
    Paint operator*(float share) const { return {a * share, r * share, g * share, b * share}; }
    Paint operator+(const Paint& other) const { return {a + other.a, r + other.r, g + other.g, b + other.b}; }
    Paint over(const Paint& under) const { return *this + under * (1 - a / 255); }
    std::uint32_t pixel() const {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): a channel is never negative
        const auto byte = [](float channel) { return static_cast<std::uint32_t>(channel + 0.5f); };
        return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
    }
};

Paint gradientAt(const std::vector<Color>& colors, float share) {
    // With no colours the result is transparent, and size() - 1 below would wrap round. Three
    // colours at share 0.25 give place 0.5, halfway between the first and the second.
    if (colors.empty()) return {};
    const float place = std::clamp(share, 0.0f, 1.0f) * static_cast<float>(colors.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    const auto after = std::min(before + 1, colors.size() - 1);
    const float way = place - static_cast<float>(before);
    return Paint::of(colors[before]) * (1 - way) + Paint::of(colors[after]) * way;
}

float halfStrokeOf(const PlateArt& plate) {
    return plate.stroke.empty() ? 0 : plate.strokeWidth / 2;
}

class PlateShader {
public:
    // Keeps a reference, so the plate must outlive the shader. The radius is held to half the
    // shorter side: 20 on a 30 by 10 plate becomes 5. Without blur the softness is half a pixel,
    // so an edge fades over one pixel: at scale 2 that is 0.25 units to either side.
    PlateShader(const PlateArt& plate, Point scale)
        : plate_(plate),
          radius_(std::clamp(plate.radius, 0.0f, std::min(plate.w, plate.h) / 2)),
          halfStroke_(halfStrokeOf(plate)),
          softness_(std::max(plate.blur * kBlurReach, 1 / (scale.x + scale.y))) {}

    /// Further than this from the left and right edges, a row is of one colour.
    float sideWidth() const { return std::max(radius_, halfStroke_ + softness_); }

    // Has to run before pixelAt(), which reads the row's values from here. beyondY_ is positive
    // only in rows that cross a rounded corner.
    void startRow(float y) {
        beyondY_ = std::abs(y - plate_.h / 2) - (plate_.h / 2 - radius_);
        fill_ = gradientAt(plate_.fill, y / plate_.h);
        stroke_ = gradientAt(plate_.stroke, y / plate_.h);
    }

    std::uint32_t pixelAt(float x) const {
        const float beyondX = std::abs(x - plate_.w / 2) - (plate_.w / 2 - radius_);
        const bool inCorner = beyondX > 0 && beyondY_ > 0;
        // Negative inside, zero on the edge. On a 100 by 40 plate with radius 10, the point (4, 2)
        // is 6 and 8 beyond the corner's centre, so 10 - 10 puts it exactly on the edge; the
        // middle gives -20.
        const float distance =
            (inCorner ? std::sqrt(beyondX * beyondX + beyondY_ * beyondY_) : std::max(beyondX, beyondY_)) -
            radius_;
        // The shape grown by half the stroke, less the shape shrunk by as much, leaves the band of
        // the stroke.
        const float onStroke = coverage(distance - halfStroke_) - coverage(distance + halfStroke_);
        return (stroke_ * std::max(onStroke, 0.0f)).over(fill_ * coverage(distance)).pixel();
    }

private:
    /// How much of a pixel is painted, at `distance` outside an edge.
    float coverage(float distance) const {
        // Gives 0.5 on the edge, 1 at softness_ inside and 0 at softness_ outside. The blur's
        // curve keeps these three values and flattens both ends.
        const float t = std::clamp(0.5f - distance / (2 * softness_), 0.0f, 1.0f);
        return plate_.blur > 0 ? std::min(t * t * t * (t * (t * 6 - 15) + 10), 1.0f) : t;
    }

    const PlateArt& plate_;
    float radius_, halfStroke_, softness_;
    float beyondY_ = 0;
    Paint fill_, stroke_;
};

}  // namespace

bool isPlain(const PlateArt& plate) {
    return plate.radius <= 0 && plate.blur <= 0 && plate.fill.size() == 1 && plate.stroke.empty();
}

float overhangOf(const PlateArt& plate) {
    return isPlain(plate) ? 0 : halfStrokeOf(plate) + std::max(plate.blur * kBlurReach, 1.0f);
}

std::pair<int, int> evenColumns(const PlateArt& plate, Point scale) {
    const float side = PlateShader(plate, scale).sideWidth();
    // One pixel is given up at each end against rounding: width 100, side 10 and scale 2 give 21
    // and 179. On a narrow plate the second may be less than the first.
    return {static_cast<int>(side * scale.x) + 1, static_cast<int>((plate.w - side) * scale.x) - 1};
}

Bitmap drawPlate(const PlateArt& plate, Point scale, const PixelRect& box) {
    Bitmap bitmap(box.width(), box.height());
    if (isPlain(plate)) {
        std::ranges::fill(bitmap.pixels, Paint::of(plate.fill.front()).pixel());
        bitmap.opaque = plate.fill.front().a == 255;
        return bitmap;
    }

    PlateShader shader(plate, scale);
    const auto [first, last] = evenColumns(plate, scale);
    const int evenFrom = std::clamp(first - box.left, 0, box.width());
    // Never less than evenFrom, so a plate with no even middle is shaded pixel by pixel all the
    // way across.
    const int evenTo = std::clamp(last - box.left, evenFrom, box.width());
    // Colours are sampled at the centres of pixels.
    const auto middleOf = [](int pixel) { return static_cast<float>(pixel) + 0.5f; };

    for (int y = 0; y < bitmap.height; ++y) {
        std::uint32_t* row = bitmap.row(y);
        const auto shade = [&](int from, int to) {
            for (int x = from; x < to; ++x) row[x] = shader.pixelAt(middleOf(box.left + x) / scale.x);
        };
        shader.startRow(middleOf(box.top + y) / scale.y);
        shade(0, evenFrom);
        std::fill(row + evenFrom, row + evenTo, shader.pixelAt(plate.w / 2));
        shade(evenTo, bitmap.width);
    }
    return bitmap;
}

}  // namespace brindlemark
