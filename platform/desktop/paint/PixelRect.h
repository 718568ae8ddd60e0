// A rectangle of whole pixels.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/display/Geometry.h"

namespace brindlemark {

// `right` and `bottom` are the first pixels outside: left 2 and right 5 hold pixels 2, 3 and 4.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    /// With each edge of `rect` moved to the nearest pixel boundary.
    static PixelRect nearest(const Rect& rect) {
        return rect.empty() ? PixelRect{} : between({rect.x, rect.y}, {rect.right(), rect.bottom()});
    }
    /// The same, from two opposite corners.
    static PixelRect between(Point a, Point b) {
        // Adding a half before rounding down sends 2.4 to 2 and 2.5 to 3. Rectangles that share an
        // edge get the same boundary, with no gap between them.
        return {pixel(std::min(a.x, b.x) + 0.5f), pixel(std::min(a.y, b.y) + 0.5f),
                pixel(std::max(a.x, b.x) + 0.5f), pixel(std::max(a.y, b.y) + 0.5f)};
    }
    /// Every pixel that `rect` touches.
    static PixelRect around(const Rect& rect) {
        // Negating twice rounds up: a right edge of 4.2 becomes 5.
        return {pixel(rect.x), pixel(rect.y), -pixel(-rect.right()), -pixel(-rect.bottom())};
    }

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    std::size_t area() const { return empty() ? 0 : static_cast<std::size_t>(width()) * height(); }

    PixelRect grown(int x, int y) const { return {left - x, top - y, right + x, bottom + y}; }
    // Rectangles that lie apart give right < left or bottom < top, which empty() recognises and
    // area() counts as 0.
    PixelRect intersected(const PixelRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    // An empty rectangle is not skipped: a default one stretches the result to the origin.
    PixelRect united(const PixelRect& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    bool overlaps(const PixelRect& other) const { return !intersected(other).empty(); }
    bool covers(const PixelRect& other) const { return intersected(other) == other; }
    bool operator==(const PixelRect&) const = default;

private:
    static int pixel(float coordinate) {
        constexpr float kFar = 1e6f;
        // Limits the value before the cast, which is undefined for a float out of int's range.
        // fmax also turns NaN into -kFar.
        return static_cast<int>(std::floor(std::fmin(std::fmax(coordinate, -kFar), kFar)));
    }
};

}  // namespace brindlemark
