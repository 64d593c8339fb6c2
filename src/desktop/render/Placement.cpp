/*
 * Works out how many pixels a picture needs and where a bitmap lands on the screen. The sizes and
 * slice borders concern the raster itself; placeOver then maps bitmap pixels to the screen, and
 * spriteOf turns such a mapping into a sprite with the area it paints. Nothing here keeps state.
 */
#include "desktop/render/Placement.h"

#include <cmath>

namespace skillet {
namespace {

constexpr float negligibleSlope = 1e-4f;
/// Keeps a position of exactly half a pixel from flickering between its neighbours.
constexpr float roundingBias = 0.49f;
/// In pixels; a bitmap squeezed thinner than this shows nothing.
constexpr float thinnest = 0.05f;

} // namespace

Vec2 scaleOf(const Transform& toScreen) {
    return {glm::length(toScreen.xAxis), glm::length(toScreen.yAxis)};
}

bool isUpright(const Transform& toScreen) {
    return std::abs(toScreen.xAxis.y) <= negligibleSlope * std::abs(toScreen.xAxis.x) &&
           std::abs(toScreen.yAxis.x) <= negligibleSlope * std::abs(toScreen.yAxis.y);
}

Transform placeOver(const DrawCommand& command, PixelSize bitmap, bool snap) {
    const Rect& rect = command.rect;
    // Bitmap rows count down from the edge where local y is largest, hence the negative step.
    const Vec2 step = rect.size() / Vec2(bitmap);
    const Transform exact =
        command.toScreen * Transform{{step.x, 0}, {0, -step.y}, {rect.min.x, rect.max.y}};
    if (!snap || !isUpright(exact)) return exact;

    const Vec2 wanted = rect.size() * scaleOf(command.toScreen);
    const Vec2 size(Bitmap::limited(wanted));
    if (size.x + 1 < wanted.x || size.y + 1 < wanted.y) return exact;
    // Only the corner is rounded to the grid, so a sliding shape keeps its size: 10.5 goes to 10
    // and 10.6 to 11.
    const Vec2 corner = glm::floor(command.toScreen.bounds(rect).min + roundingBias);
    const Vec2 direction = glm::sign(Vec2{exact.xAxis.x, exact.yAxis.y});
    const Vec2 stretch = direction * size / Vec2(bitmap);
    // A mirrored axis starts at the far edge: with corner 10 and size 100, 50 bitmap pixels step
    // by -2 from 110 back to 10.
    return {{stretch.x, 0}, {0, stretch.y}, corner + size * glm::max(-direction, 0.f)};
}

Sprite spriteOf(SharedBitmap bitmap, const Transform& placement, Color tint, const Rect& clip) {
    const Rect ink = bitmap->ink();
    const Vec2 extent = Vec2(bitmap->size()) * scaleOf(placement);
    if (ink.isEmpty() || placement.isCollapsed() || std::min(extent.x, extent.y) < thinnest)
        return {};
    // Filtering spreads the outermost pixels by half of one.
    const Rect reach = placement.bounds({ink.min - 0.5f, ink.max + 0.5f});
    const Rect area = Rect{glm::floor(reach.min), glm::ceil(reach.max)}.intersection(clip);
    return {std::move(bitmap), placement, pixels::of(tint), area};
}

PixelSize sourceSize(const PictureShape& shape, const Rect& rect, Vec2 scale) {
    const Insets& slices = shape.picture->slices;
    Vec2 size = rect.size();
    // A sliced axis ignores the rectangle: a picture 64 wide, at slice scale 1 and 2 pixels per
    // unit, asks for 128 pixels however far it is stretched.
    if (slices.left + slices.right > 0) size.x = shape.picture->size.x * shape.sliceScale;
    if (slices.top + slices.bottom > 0) size.y = shape.picture->size.y * shape.sliceScale;
    return Bitmap::limited(size * scale);
}

Borders bordersAt(const PictureSource& picture, PixelSize size) {
    // The lower bound keeps a picture of zero size from dividing by zero.
    const Vec2 scale = Vec2(size) / glm::max(picture.size, 1.f);
    return {glm::round(Vec2{picture.slices.left, picture.slices.top} * scale),
            glm::round(Vec2{picture.slices.right, picture.slices.bottom} * scale)};
}

} // namespace skillet
