/*
 * Builds and inverts affine maps kept as two axes and an origin, and bounds what they map.
 */
#include "platform/Geometry.h"

#include <cmath>
#include <numbers>

namespace skillet {

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Transform Transform::inverse() const {
    if (isCollapsed()) return {Vec2{0}, Vec2{0}, Vec2{0}};
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // The result's origin is still zero here, so apply() uses its axes alone.
    result.origin = -result.apply(origin);
    return result;
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 size = rect.size();
    // A 2 by 2 square turned by 45 degrees spans about 1.41 + 1.41 = 2.83 each way.
    return Rect::around(apply(rect.centre()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

} // namespace skillet
