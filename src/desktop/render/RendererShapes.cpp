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

Sprite Renderer::panelSprite(const Item& item) {
    const DrawCommand& command = *item.command;
    if (isUpright(command.toScreen)) {
        Rect area = command.toScreen.bounds(command.rect);
        area.min = glm::round(area.min);
        area.max = glm::max(glm::round(area.max), area.min + 1.f);
        return {nullptr, {}, pixels::of(colorOf(command)), area.intersection(item.clip)};
    }
    const PixelSize size = Bitmap::limited(command.rect.size() * item.scale);
    const SharedBitmap& bitmap =
        derived_.get(cacheKey("panel", size), [&] { return Bitmap::seal(whiteBitmap(size)); });
    return spriteOf(bitmap, placeOver(command, size, false), colorOf(command), item.clip);
}

Sprite Renderer::pictureSprite(const Item& item, const PictureShape& shape, SharedBitmap bitmap) {
    const DrawCommand& command = *item.command;
    const PictureSource& picture = *shape.picture;
    const auto derive = [&](std::string key, auto make) {
        bitmap = derived_.get(std::move(key), [&] { return Bitmap::seal(make()); });
    };
    if (command.grey) derive(cacheKey("grey", bitmap->id()), [&] { return withoutHue(*bitmap); });
    if (picture.slices.any()) {
        // One bitmap rather than nine pieces, so that no scale or turn can open a seam.
        const PixelSize size = Bitmap::limited(command.rect.size() * item.scale);
        const Borders from = bordersAt(picture, bitmap->size());
        const Borders to = bordersAt(picture, sourceSize(shape, command.rect, item.scale));
        derive(cacheKey("sliced", bitmap->id(), size, from, to),
               [&] { return resample(*bitmap, size, from, to); });
    }
    if (shape.fillAmount < 1) {
        derive(cacheKey("filled", bitmap->id(), shape.fill, shape.fillAmount),
               [&] { return partlyFilled(*bitmap, shape.fill, shape.fillAmount); });
    }
    const Transform placement = placeOver(command, bitmap->size(), item.atRest);
    return spriteOf(std::move(bitmap), placement, colorOf(command), item.clip);
}

Sprite Renderer::textSprite(const Item& item, const TextShape& shape) {
    const DrawCommand& command = *item.command;
    TextStyle style = shape.style;
    const Vec2 box = command.rect.size();
    const std::string layoutKey = cacheKey(shape.text, style.font, style.size, style.wrap, box);
    const TextLayout& layout = layouts_.get(
        layoutKey, [&] { return TextLayout::fitted(fonts(), shape.text, style, box); });
    if (layout.lines.empty()) return {};

    const Vec2 indent =
        (box - layout.size) * Vec2{shareBefore(style.horizontal), shareBefore(style.vertical)};
    const Vec2 corner{command.rect.min.x + indent.x, command.rect.max.y - indent.y};
    const Rect reach{corner - Vec2{0, layout.size.y} - layout.typeSize,
                     corner + Vec2{layout.size.x, 0} + layout.typeSize};
    if (command.toScreen.bounds(reach).intersection(item.clip).isEmpty()) return {};

    // Plain letters are drawn white and tinted, so that their colour can change for free.
    const Color color = colorOf(command);
    const Color letters = style.outline ? color.withAlpha(1) : Color{};
    const Color tint = style.outline ? Color{}.withAlpha(color.a) : color;
    if (style.outline && command.grey) style.outline = withoutHue(*style.outline);

    const float scale =
        std::min({std::max(item.scale.x, item.scale.y), largestTypeSize / layout.typeSize,
                  longestTextSide / std::max(layout.size.x, layout.size.y)});
    const Color outline = style.outline.value_or(Color{0, 0, 0, 0});
    const TextRaster& raster =
        texts_.get(cacheKey(layoutKey, scale, style.horizontal, letters, outline),
                   [&] { return TextRaster::draw(fonts(), layout, style, letters, scale); });

    Transform placement = command.toScreen * Transform{{1 / scale, 0}, {0, -1 / scale}, corner} *
                          Transform{.origin = -raster.corner};
    constexpr float unnoticeableStretch = 1e-3f;
    if (item.atRest && isUpright(placement) &&
        glm::distance(scaleOf(placement), Vec2{1}) < unnoticeableStretch) {
        placement = {glm::round(placement.xAxis), glm::round(placement.yAxis),
                     glm::round(placement.origin)};
    }
    return spriteOf(raster.bitmap, placement, tint, item.clip);
}

} // namespace skillet
