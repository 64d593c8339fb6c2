/*
 * Paints one sprite into one area of the target in one of three ways: as a flat colour, as a row
 * by row copy, or filtered along a line through the bitmap. All three pass spans of target columns
 * to one blending loop, together with a function that yields four pixels at a time. The two that
 * read a bitmap use its spans or ink to skip what is transparent, so it must have been sealed.
 */
#include "desktop/render/Blit.h"

#include <array>
#include <cmath>

namespace skillet {
namespace {

using namespace pixels;
using Span = Bitmap::Span;

/// Positions in a bitmap are stepped in fixed point.
constexpr int fractionBits = 16;
constexpr float fixedOne = 1 << fractionBits;

class Tint {
public:
    explicit Tint(Pixel tint)
        : blueRed_(weights(tint)), greenAlpha_(weights(tint >> 8)), plain_(tint == white) {}

    Quad operator()(Quad quad) const { return plain_ ? quad : scaled(quad, blueRed_, greenAlpha_); }

private:
    static Halves weights(Pixel pair) {
        // Each weight gets 16 bits, blue and red in one set, green and alpha in the other. A tint
        // of 0x80ff40c0 gives the bytes 0xc0 and 0xff, then, moved down by 8 bits, 0x40 and 0x80.
        return halves(Quad{} + (weightOfByte(pair & 0xff) | weightOfByte(pair >> 16 & 0xff) << 16));
    }

    Halves blueRed_;
    Halves greenAlpha_;
    bool plain_;
};

/// Lays pixels over a span of a row. `source(x, count)` gives those for `count` columns from `x`.
template <class Source> void blend(Pixel* row, Span span, Source source) {
    // A span of 3 to 13 is blended as quads at 3 and 7, then columns 11 and 12 one by one, so
    // nothing beyond the span is written.
    int x = span.begin;
    for (; x + quadSize <= span.end; x += quadSize) {
        store(row + x, over(source(x, quadSize), load(row + x)));
    }
    if (x >= span.end) return;
    const Quad rest = source(x, span.end - x);
    for (int i = 0; x + i < span.end; ++i) row[x + i] = over(rest[i], row[x + i]);
}

void blitColour(Pixel colour, PixelSize min, PixelSize max, const PixelTarget& target) {
    const Quad quad = Quad{} + colour;
    for (int y = min.y; y < max.y; ++y) {
        blend(target.row(y), {min.x, max.x}, [quad](int, int) { return quad; });
    }
}

void blitAligned(const Sprite& sprite, PixelSize min, PixelSize max, const PixelTarget& target) {
    const Bitmap& bitmap = *sprite.bitmap;
    const PixelSize origin(sprite.placement.origin);
    const Tint tint(sprite.tint);
    const auto onScreen = [&](Span span) {
        return Span{std::clamp(span.begin + origin.x, min.x, max.x),
                    std::clamp(span.end + origin.x, min.x, max.x)};
    };
    for (int y = std::max(min.y, origin.y); y < std::min(max.y, origin.y + bitmap.size().y); ++y) {
        const Pixel* from = bitmap.row(y - origin.y);
        Pixel* to = target.row(y);
        // Reading a whole quad at the end of a row stays within the bitmap's margins.
        const auto source = [=](int x, int) { return tint(load(from + (x - origin.x))); };
        const Span visible = onScreen(bitmap.spans(y - origin.y).visible);
        const Span solid = onScreen(bitmap.spans(y - origin.y).opaque);
        // A tint can make opaque pixels translucent, so only an untinted row may be copied.
        if (sprite.tint != white || solid.begin == solid.end) {
            blend(to, visible, source);
            continue;
        }
        blend(to, {visible.begin, solid.begin}, source);
        // Untinted opaque pixels hide what is below them, so a copy gives the same as blending.
        std::copy_n(from + (solid.begin - origin.x), solid.end - solid.begin, to + solid.begin);
        blend(to, {solid.end, visible.end}, source);
    }
}

/// Narrows `span` to the columns x at which `start + x * step` lies from `low` to below `high`.
Span narrowed(Span span, std::int64_t start, std::int64_t step, std::int64_t low,
              std::int64_t high) {
    const auto inside = [&](int x) { return start + x * step >= low && start + x * step < high; };
    if (step == 0) return inside(0) ? span : Span{};
    // Division drops the remainder, so the guess is made too wide and then trimmed by the exact
    // test. Start 10, step 3 and limits 20 and 40 give quotients 3 and 10, a guess of 2 to 12, and
    // after trimming columns 4 to 9.
    const std::int64_t atLow = (low - start) / step;
    const std::int64_t atHigh = (high - start) / step;
    // Clamped while still 64 bits wide, because a tiny step can give quotients that no int can
    // hold.
    span = {static_cast<int>(
                std::clamp<std::int64_t>(std::min(atLow, atHigh) - 1, span.begin, span.end)),
            static_cast<int>(
                std::clamp<std::int64_t>(std::max(atLow, atHigh) + 2, span.begin, span.end))};
    while (span.begin < span.end && !inside(span.begin)) ++span.begin;
    while (span.begin < span.end && !inside(span.end - 1)) --span.end;
    return span;
}

/// Reads a bitmap along a line, mixing the four pixels around each position.
struct Sampler {
    const Pixel* corner; ///< of the margin
    std::ptrdiff_t stride;
    std::array<std::int64_t, 2> start;
    std::array<std::int64_t, 2> step;

    [[gnu::always_inline]] Quad operator()(int x, int count) const {
        using Pairs [[gnu::vector_size(16)]] = std::uint64_t;
        // Lanes past `count` repeat the last real column, so that they read nothing outside the
        // bitmap.
        const auto column = [&](int i) { return x + std::min(i, count - 1); };
        const auto u = [&](int i) { return static_cast<Pixel>(start[0] + column(i) * step[0]); };
        const auto v = [&](int i) { return static_cast<Pixel>(start[1] + column(i) * step[1]); };
        const auto at = [&](int i) {
            return corner + (v(i) >> fractionBits) * stride + (u(i) >> fractionBits);
        };
        const auto pairs = [](const Pixel* first, const Pixel* second) {
            std::uint64_t a = 0;
            std::uint64_t b = 0;
            std::memcpy(&a, first, sizeof a);
            std::memcpy(&b, second, sizeof b);
            return reinterpret_cast<Quad>(Pairs{a, b});
        };
        const auto weights = [](Pixel first, std::int64_t stepSize) {
            const auto by = static_cast<Pixel>(stepSize);
            // The top 8 bits of the fraction are the weight: a position of 5.25 mixes pixels 5 and
            // 6 with a weight of 64 in 256.
            return spread((first + Quad{0, by, 2 * by, 3 * by}) >> (fractionBits - 8) & 0xff);
        };
        const Halves across = weights(u(0), step[0]);
        const auto mixRow = [&](std::ptrdiff_t down) {
            const Quad a = pairs(at(0) + down, at(1) + down);
            const Quad b = pairs(at(2) + down, at(3) + down);
            // Each pair is a left pixel and its right neighbour, so the even lanes collect the
            // left ones and the odd lanes the right ones.
            return mixed(__builtin_shufflevector(a, b, 0, 2, 4, 6),
                         __builtin_shufflevector(a, b, 1, 3, 5, 7), across);
        };
        return mixed(mixRow(0), mixRow(stride), weights(v(0), step[1]));
    }
};

void blitFiltered(const Sprite& sprite, PixelSize min, PixelSize max, const PixelTarget& target) {
    const Bitmap& bitmap = *sprite.bitmap;
    const Transform toBitmap = sprite.placement.inverse();
    const Tint tint(sprite.tint);
    const auto fixed = [](float value) { return std::llround(value * fixedOne); };
    Sampler sampler{bitmap.row(-Bitmap::margin) - Bitmap::margin,
                    bitmap.stride(),
                    {},
                    {fixed(toBitmap.xAxis.x), fixed(toBitmap.xAxis.y)}};
    for (int y = min.y; y < max.y; ++y) {
        // Counted from the centre of the margin's first pixel.
        const Vec2 start = toBitmap.apply(Vec2(min.x, y) + 0.5f) + (Bitmap::margin - 0.5f);
        Span span{0, max.x - min.x};
        for (int axis = 0; axis < 2; ++axis) {
            sampler.start[axis] = fixed(start[axis]);
            // A position mixes the pixel it falls in and the next, counted from the margin. Ink
            // from 2 to 5 thus allows positions from 2 up to, but without, 6, which also keeps the
            // reads within the margin.
            span = narrowed(span, sampler.start[axis], sampler.step[axis],
                            fixed(bitmap.ink().min[axis]), fixed(bitmap.ink().max[axis] + 1));
        }
        blend(target.row(y) + min.x, span,
              [sampler, tint](int x, int count) { return tint(sampler(x, count)); });
    }
}

// Compared exactly, so a shift of half a pixel is already filtered.
bool liesOnGrid(const Transform& placement) {
    return placement.xAxis == Vec2{1, 0} && placement.yAxis == Vec2{0, 1} &&
           placement.origin == glm::floor(placement.origin);
}

} // namespace

[[gnu::flatten]] void blit(const Sprite& sprite, const Rect& area, const PixelTarget& target) {
    if (!sprite.bitmap) {
        blitColour(sprite.tint, area.min, area.max, target);
    } else if (liesOnGrid(sprite.placement)) {
        blitAligned(sprite, area.min, area.max, target);
    } else {
        blitFiltered(sprite, area.min, area.max, target);
    }
}

} // namespace skillet
