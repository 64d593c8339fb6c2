/*
 * Makes greyed and partly shown copies of bitmaps, leaving the source as it was. A partial fill is
 * expressed as a signed distance in pixels from the edge of the kept part, which one shared loop
 * turns into a weight for each visible pixel.
 */
#include "desktop/render/Effects.h"

#include <cmath>
#include <numbers>

namespace skillet {
namespace {

float brightness(float red, float green, float blue) {
    return 0.299f * red + 0.587f * green + 0.114f * blue;
}

/// `depth` tells how many pixels a point lies inside the part that is kept.
template <class Depth> Bitmap masked(const Bitmap& source, Depth depth) {
    Bitmap result(source.size());
    for (int y = 0; y < source.size().y; ++y) {
        const Bitmap::Span span = source.spans(y).visible;
        for (int x = span.begin; x < span.end; ++x) {
            // Measured at the pixel's centre, plus a half: an edge through the centre gives 0.5,
            // and an upright or level one along the pixel's side gives 0 or 1.
            const unsigned weight = pixels::weightOf(depth(Vec2(x, y) + 0.5f) + 0.5f);
            result.row(y)[x] = pixels::scaled(source.row(y)[x], weight);
        }
    }
    return result;
}

Bitmap sector(const Bitmap& source, float amount) {
    const Vec2 centre = Vec2(source.size()) / 2.f;
    const float angle = amount * 2 * std::numbers::pi_v<float>;
    const Vec2 behindHand{-std::cos(angle), -std::sin(angle)};
    return masked(source, [&](Vec2 point) {
        const float afterTwelve = point.x - centre.x;
        const float beforeHand = glm::dot(point - centre, behindHand);
        const float inside = std::clamp(afterTwelve + 0.5f, 0.f, 1.f);
        const float behind = std::clamp(beforeHand + 0.5f, 0.f, 1.f);
        // Adding the two half-planes, rather than choosing one, leaves no line where they meet.
        const bool upperHalf = point.y < centre.y;
        // Up to half a turn, only the overlap of both half-planes is kept. With the half that
        // `masked` adds, the upper half weighs `inside + behind - 1`, which is 0 for a hand at
        // twelve.
        if (amount <= 0.5f)
            return upperHalf ? inside + behind - 1.5f : std::min(inside, behind) - 0.5f;
        // Past half a turn either half-plane is enough. At a full turn they complement each other,
        // so the weight is 1 across the seam.
        return inside + behind - 0.5f;
    });
}

} // namespace

Color withoutHue(Color color) {
    const float level = brightness(color.r, color.g, color.b);
    return {level, level, level, color.a};
}

Bitmap withoutHue(const Bitmap& source) {
    constexpr Pixel everyColour = 0x010101;
    Bitmap result(source.size());
    for (int y = 0; y < source.size().y; ++y) {
        std::transform(source.row(y), source.row(y) + source.size().x, result.row(y), [](Pixel p) {
            const float level = brightness(p >> 16 & 0xff, p >> 8 & 0xff, p & 0xff);
            // Pure red of 255 gives 76.2, so 76, which the product repeats as 0x4c4c4c.
            return (p & pixels::opaque) | static_cast<Pixel>(level + 0.5f) * everyColour;
        });
    }
    return result;
}

Bitmap partlyFilled(const Bitmap& source, Fill fill, float amount) {
    // A width of 40 at 0.25 gives 10 shown and 30 hidden: `Left` keeps x below 10, `Right` keeps x
    // above 30.
    const Vec2 shown = Vec2(source.size()) * amount;
    const Vec2 hidden = Vec2(source.size()) - shown;
    switch (fill) {
    case Fill::Left: return masked(source, [&](Vec2 point) { return shown.x - point.x; });
    case Fill::Right: return masked(source, [&](Vec2 point) { return point.x - hidden.x; });
    case Fill::Top: return masked(source, [&](Vec2 point) { return shown.y - point.y; });
    case Fill::Bottom: return masked(source, [&](Vec2 point) { return point.y - hidden.y; });
    case Fill::Clockwise: break;
    }
    return sector(source, amount);
}

} // namespace skillet
