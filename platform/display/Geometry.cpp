/*
 * Does the arithmetic of upright boxes and of the matrices that place them. A matrix sends x to a
 * * x + c * y + tx and y to b * x + d * y + ty, and in a product the right-hand one acts first.
 * Building, inverting and multiplying all work out the linear part first and then get the shift by
 * sending a point through a matrix.
 */
#include "platform/display/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brindlemark {
namespace {

Rect between(float left, float top, float right, float bottom) {
    return {left, top, right - left, bottom - top};
}

// Quarter turns must come out exact, or what is turned there and back is no longer upright.
float snapped(double value) {
    // With pi rounded, the cosine of 90 degrees comes out near 6e-17; anything this small is taken
    // as 0.
    return std::abs(value) < 1e-9 ? 0.0f : static_cast<float>(value);
}

}  // namespace

Rect Rect::intersected(const Rect& other) const {
    const Rect shared = between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                std::min(bottom(), other.bottom()));
    // Boxes that lie apart give a negative size: 0 to 10 and 20 to 30 yield left 20, right 10.
    // They all become the same empty box.
    return shared.empty() ? Rect{} : shared;
}

Rect Rect::united(const Rect& other) const {
    // An empty box must not count, or its corner would stretch the result towards it.
    if (empty()) return other;
    if (other.empty()) return *this;
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

Matrix Matrix::about(Point pivot, float scaleX, float scaleY, float degrees) {
    Matrix m{.a = scaleX, .d = scaleY};
    if (degrees != 0) {
        const double angle = degrees * std::numbers::pi / 180;
        const float cos = snapped(std::cos(angle));
        const float sin = snapped(std::sin(angle));
        m = {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY};
    }
    // There is no shift yet, so this measures how far the pivot has strayed. Scaling by 2 about
    // (10, 0) sends it to (20, 0), and the shift of -10 brings it back.
    const Point shift = pivot - m.apply(pivot);
    m.tx = shift.x;
    m.ty = shift.y;
    return m;
}

Rect Matrix::apply(const Rect& rect) const {
    if (rect.empty()) return {};
    const Point centre = apply(rect.centre());
    // The upright box around the transformed one. A quarter turn has a = 0 and c = -1, so 40 by 20
    // becomes 20 by 40; at slanting angles the box is larger than the shape.
    const float w = std::abs(a) * rect.w + std::abs(c) * rect.h;
    const float h = std::abs(b) * rect.w + std::abs(d) * rect.h;
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

std::optional<Matrix> Matrix::inverse() const {
    const float determinant = a * d - b * c;
    // Zero scale on either axis flattens everything to a line or a point, which cannot be undone.
    if (std::abs(determinant) < 1e-12f) return std::nullopt;
    Matrix m{d / determinant, -b / determinant, -c / determinant, a / determinant};
    const Point shift = m.apply(Point{-tx, -ty});
    m.tx = shift.x;
    m.ty = shift.y;
    return m;
}

Matrix Matrix::operator*(const Matrix& inner) const {
    // The inner shift passes through the outer matrix: a child moved by 5 inside a parent scaled
    // by 2 ends up 10 away.
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

}  // namespace brindlemark
