/// Points, rectangles, colours and flat transforms: the vocabulary that the engine and the display
/// share.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace skillet {

using Vec2 = glm::vec2;

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect around(Vec2 centre, Vec2 size) {
        return {centre - size / 2.f, centre + size / 2.f};
    }
    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.f; }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
    Rect intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    bool operator==(const Rect&) const = default;
};

/// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

/// An affine map: where the two unit axes and the origin of a space land.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    /// Scales, then turns counter-clockwise, then moves.
    static Transform of(Vec2 position, float degrees, Vec2 scale);

    Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    /// The map that applies `inner` first.
    Transform operator*(const Transform& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y,
                xAxis * inner.yAxis.x + yAxis * inner.yAxis.y, apply(inner.origin)};
    }
    bool isCollapsed() const { return xAxis.x * yAxis.y == xAxis.y * yAxis.x; }
    /// A collapsed map has no inverse and gives one that sends everything to the origin.
    Transform inverse() const;
    /// The upright rectangle around the image of `rect`.
    Rect bounds(const Rect& rect) const;
};

} // namespace skillet
