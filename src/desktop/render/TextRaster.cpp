/*
 * Gathers the letters of all lines in one coverage mask, then leaves the colouring to a worker.
 * The task owns the mask and copies of the style values it needs, so it can outlast the call.
 * Outline and shadow form a second mask, grown from the first and painted beneath it.
 */
#include "desktop/render/TextRaster.h"

#include "desktop/render/Fonts.h"

#include <cmath>

namespace skillet {
namespace {

// As shares of the type size.
constexpr float outlineWidth = 0.08f;
constexpr float shadowDrop = 0.06f;
// This must exceed the reach of the outline and shadow together, because `outlineOf` passes over
// pixels that close to the border. For type of 100 pixels the reach downwards is 15 and the margin
// 42.
constexpr float padding = 0.4f; // for the outline, accents and swashes

constexpr int fullCoverage = 255;

/// How much of each pixel is covered.
struct Mask {
    // Must stay declared before `values`, whose initialiser reads it.
    PixelSize size;
    std::vector<std::uint8_t> values = std::vector<std::uint8_t>(std::size_t(size.x) * size.y);

    std::uint8_t* row(int y) { return values.data() + std::ptrdiff_t{y} * size.x; }
    const std::uint8_t* row(int y) const { return values.data() + std::ptrdiff_t{y} * size.x; }
};

// The loop bounds cut off whatever sticks out of the mask: at x = -3 copying starts with the
// line's column 3. Taking the maximum keeps lines that overlap from erasing each other.
void paste(Mask& mask, const SDL_Surface& line, PixelSize at) {
    for (int y = std::max(0, -at.y); y < std::min(line.h, mask.size.y - at.y); ++y) {
        const auto* from = rowOf<const std::uint8_t>(line, y);
        std::uint8_t* to = mask.row(at.y + y);
        for (int x = std::max(0, -at.x); x < std::min(line.w, mask.size.x - at.x); ++x) {
            to[at.x + x] = std::max(to[at.x + x], from[x]);
        }
    }
}

// Reads all four neighbours, so the pixel must not lie on the mask's border.
bool isOnEdge(const Mask& mask, int x, int y) {
    const std::uint8_t* row = mask.row(y);
    return row[x] > 0 && std::min({row[x], row[x - 1], row[x + 1], mask.row(y - 1)[x],
                                   mask.row(y + 1)[x]}) < fullCoverage;
}

/// Runs a round brush, drawn out downwards for the shadow, along the edges of the letters.
Mask outlineOf(const Mask& letters, float radius, float drop) {
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    const int reachDown = reach + static_cast<int>(std::ceil(drop));
    const int width = 2 * reach + 1;
    std::vector<int> brush;
    for (int y = -reach; y <= reachDown; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // Clamping y measures the distance to a vertical stroke of length `drop`. With a drop
            // of 6, y = 4 adds nothing and y = 8 adds 2.
            const float distance = glm::length(Vec2(x, y - std::clamp<float>(y, 0, drop)));
            brush.push_back(static_cast<int>((radius - distance) * fullCoverage));
        }
    }
    Mask outline = letters;
    for (int y = reach; y < letters.size.y - reachDown; ++y) {
        for (int x = reach; x < letters.size.x - reach; ++x) {
            if (!isOnEdge(letters, x, y)) continue;
            const int coverage = letters.row(y)[x];
            const int* depth = brush.data();
            for (int row = y - reach; row <= y + reachDown; ++row, depth += width) {
                std::uint8_t* to = outline.row(row) + x - reach;
                for (int i = 0; i < width; ++i) {
                    // With a radius of 8, a fully covered pixel gives 255 up to distance 8, 128 at
                    // 8.5 and nothing from 9 on, which makes a soft rim. A partly covered pixel
                    // gives correspondingly less.
                    to[i] = std::max<int>(to[i], std::min(depth[i] + coverage, fullCoverage));
                }
            }
        }
    }
    return outline;
}

void paint(Bitmap& bitmap, const Mask& mask, Color color) {
    const Pixel ink = pixels::of(color);
    for (int y = 0; y < mask.size.y; ++y) {
        Pixel* row = bitmap.row(y);
        const std::uint8_t* coverage = mask.row(y);
        for (int x = 0; x < mask.size.x; ++x) {
            row[x] = pixels::over(pixels::scaled(ink, pixels::weightOfByte(coverage[x])), row[x]);
        }
    }
}

} // namespace

TextRaster TextRaster::draw(Fonts& fonts, WorkerPool& workers, const TextLayout& layout,
                            const TextStyle& style, Color letters, float scale) {
    const float typeSize = layout.typeSize * scale;
    const Vec2 block = layout.size * scale;
    const Vec2 corner{std::ceil(typeSize * padding) + 2};
    const Fonts::Metrics metrics = fonts.metrics(style.font);

    Mask mask{Bitmap::limited(block + 2.f * corner)};
    // Capitals and digits sit in the middle of their line, whatever room the font leaves above.
    float baseline = (metrics.lineHeight + metrics.capitalHeight) / 2 * typeSize;
    // With a line height of 1.2, capitals of 0.7 and type of 100 pixels, the first baseline is at
    // 95, leaving 25 pixels above and below the capitals.
    for (const std::string& text : layout.lines) {
        if (const Fonts::Line line = fonts.draw(style.font, text, typeSize); line.coverage) {
            const float left = (block.x - line.coverage->w) * shareBefore(style.horizontal);
            paste(mask, *line.coverage, glm::round(corner + Vec2(left, baseline - line.baseline)));
        }
        // Also done for a line that drew nothing, so blank lines keep their height.
        baseline += metrics.lineHeight * typeSize;
    }

    auto colour = [mask = std::move(mask), outline = style.outline, typeSize, letters] {
        Bitmap bitmap(mask.size);
        if (outline) {
            paint(bitmap, outlineOf(mask, typeSize * outlineWidth, typeSize * shadowDrop),
                  *outline);
        }
        // Painted last, so that the letters lie on top of their outline.
        paint(bitmap, mask, letters);
        return Bitmap::seal(std::move(bitmap));
    };
    return {workers.make(std::move(colour)), corner};
}

} // namespace skillet
