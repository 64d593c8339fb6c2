/*
 * Turns panel, picture and text commands into parts: a bitmap, or the future of one, with its
 * placement on the screen, a tint and a clip. Slow steps are cached under keys that name what they
 * depend on, and workers do the pixel work. Colour is kept out of the bitmaps where a tint can
 * supply it, so that a change of colour needs no new pixels. `finish` later turns a part into a
 * sprite.
 */
#include "desktop/render/Effects.h"
#include "desktop/render/Placement.h"
#include "desktop/render/Renderer.h"

#include <cmath>

namespace skillet {
namespace {

/// Larger letters, and larger blocks of text, are drawn at this many pixels and stretched.
constexpr float largestTypeSize = 400;
constexpr float longestTextSide = 3000;

Color colorOf(const DrawCommand& command) {
    return command.grey ? withoutHue(command.color) : command.color;
}

Bitmap whiteBitmap(PixelSize size) {
    Bitmap bitmap(size);
    for (int y = 0; y < size.y; ++y) std::fill_n(bitmap.row(y), size.x, pixels::white);
    return bitmap;
}

} // namespace

// Waits for the worker if `making` is set. With no bitmap at all the clip itself is the block to
// fill, which is why an upright panel stores its own bounds there.
Sprite Renderer::Part::finish() const {
    if (making.valid()) return spriteOf(making.get(), placement, tint, clip);
    if (bitmap) return spriteOf(bitmap, placement, tint, clip);
    return {nullptr, {}, pixels::of(tint), clip};
}

Renderer::Part Renderer::panelPart(const Item& item) {
    const DrawCommand& command = *item.command;
    if (isUpright(command.toScreen)) {
        Rect area = command.toScreen.bounds(command.rect);
        // Edges are rounded, not the size, so two panels that share an edge round it alike. A
        // panel from 10.2 to 10.4 would vanish, so it is widened to cover 10 to 11.
        area.min = glm::round(area.min);
        area.max = glm::max(glm::round(area.max), area.min + 1.f);
        return {.tint = colorOf(command), .clip = area.intersection(item.clip)};
    }
    // A turned panel needs a bitmap. It is white and keyed by size alone, so panels of one size
    // share it whatever their colours.
    const PixelSize size = Bitmap::limited(command.rect.size() * item.scale);
    return {.making = derived_.get(
                cacheKey("panel", size),
                [&] { return workers_.make([size] { return Bitmap::seal(whiteBitmap(size)); }); }),
            .placement = placeOver(command, size, false),
            .tint = colorOf(command),
            .clip = item.clip};
}

Renderer::Part Renderer::picturePart(const Item& item, const PictureShape& shape,
                                     SharedBitmap bitmap) {
    const DrawCommand& command = *item.command;
    const PictureSource& picture = *shape.picture;
    // Each step is named after the steps before it, which may not have been taken yet.
    std::string key = cacheKey("picture", bitmap->id());
    PixelSize size = bitmap->size();
    std::shared_future<SharedBitmap> making;
    // `from` copies the future of the step before, ahead of `making` being replaced. It is empty
    // for the first step, which reads the original bitmap instead.
    const auto derive = [&](std::string_view step, auto make) {
        key.insert(0, step);
        making = derived_.get(key, [&] {
            return workers_.make([from = making, bitmap, make] {
                return Bitmap::seal(make(from.valid() ? *from.get() : *bitmap));
            });
        });
    };
    // The tint loses its hue too, in `colorOf`, or it would colour the grey picture again.
    if (command.grey) derive(cacheKey("grey"), [](const Bitmap& from) { return withoutHue(from); });
    if (picture.slices.any()) {
        // One bitmap rather than nine pieces, so that no scale or turn can open a seam.
        const Borders from = bordersAt(picture, size);
        const Borders to = bordersAt(picture, sourceSize(shape, command.rect, item.scale));
        // Only now may `size` become that of the result, since `from` was measured on the source.
        size = Bitmap::limited(command.rect.size() * item.scale);
        derive(cacheKey("sliced", size, from, to),
               [size, from, to](const Bitmap& whole) { return resample(whole, size, from, to); });
    }
    if (shape.fillAmount < 1) {
        derive(cacheKey("filled", shape.fill, shape.fillAmount),
               [fill = shape.fill, amount = shape.fillAmount](const Bitmap& whole) {
                   return partlyFilled(whole, fill, amount);
               });
    }
    return {.bitmap = making.valid() ? nullptr : std::move(bitmap),
            .making = making,
            .placement = placeOver(command, size, item.atRest),
            .tint = colorOf(command),
            .clip = item.clip};
}

Renderer::Part Renderer::textPart(const Item& item, const TextShape& shape) {
    const DrawCommand& command = *item.command;
    TextStyle style = shape.style;
    const Vec2 box = command.rect.size();
    const std::string layoutKey = cacheKey(shape.text, style.font, style.size, style.wrap, box);
    const TextLayout& layout = layouts_.get(
        layoutKey, [&] { return TextLayout::fitted(fonts(), shape.text, style, box); });
    if (layout.lines.empty()) return {};

    // With a box 200 wide and a layout of 120, centred text is indented by 40.
    const Vec2 indent =
        (box - layout.size) * Vec2{shareBefore(style.horizontal), shareBefore(style.vertical)};
    const Vec2 corner{command.rect.min.x + indent.x, command.rect.max.y - indent.y};
    // The margin of one type size keeps a text whose outline alone reaches into the clip.
    const Rect reach{corner - Vec2{0, layout.size.y} - layout.typeSize,
                     corner + Vec2{layout.size.x, 0} + layout.typeSize};
    if (command.toScreen.bounds(reach).intersection(item.clip).isEmpty()) return {};

    // Plain letters are drawn white and tinted, so that their colour can change for free.
    const Color color = colorOf(command);
    // One tint cannot colour both letters and outline, so here the letters' colour goes into the
    // raster and the tint carries only the alpha. Fading therefore needs no new raster.
    const Color letters = style.outline ? color.withAlpha(1) : Color{};
    const Color tint = style.outline ? Color{}.withAlpha(color.a) : color;
    if (style.outline && command.grey) style.outline = withoutHue(*style.outline);

    // Type of size 50 in a block 1000 wide, at an item scale of 10, gives min(10, 8, 3) = 3 pixels
    // per unit.
    const float scale =
        std::min({std::max(item.scale.x, item.scale.y), largestTypeSize / layout.typeSize,
                  longestTextSide / std::max(layout.size.x, layout.size.y)});
    const Color outline = style.outline.value_or(Color{0, 0, 0, 0});
    // Vertical alignment only moves the placement and so is not in this key.
    const TextRaster& raster =
        texts_.get(cacheKey(layoutKey, scale, style.horizontal, letters, outline), [&] {
            return TextRaster::draw(fonts(), workers_, layout, style, letters, scale);
        });

    // Read from the right: the layout's corner moves to the origin, pixels become local units with
    // y turned upwards, and the result goes to the screen.
    Transform placement = command.toScreen * Transform{{1 / scale, 0}, {0, -1 / scale}, corner} *
                          Transform{.origin = -raster.corner};
    constexpr float unnoticeableStretch = 1e-3f;
    // Text at rest, at almost one bitmap pixel per screen pixel, snaps to whole pixels and stays
    // sharp. Moving text is left alone, as snapping would make it jerk.
    if (item.atRest && isUpright(placement) &&
        glm::distance(scaleOf(placement), Vec2{1}) < unnoticeableStretch) {
        placement = {glm::round(placement.xAxis), glm::round(placement.yAxis),
                     glm::round(placement.origin)};
    }
    return {.making = raster.bitmap, .placement = placement, .tint = tint, .clip = item.clip};
}

} // namespace skillet
