/// Where a command's pixels go on the screen, and how many it takes.
#pragma once

#include "desktop/render/Resample.h"
#include "desktop/render/Sprite.h"
#include "platform/Display.h"

namespace skillet {

/// Screen pixels per local unit along each local axis.
Vec2 scaleOf(const Transform& toScreen);
/// Whether the local axes run along the screen's, mirrored or not.
bool isUpright(const Transform& toScreen);

/// Stretches a bitmap over the command's rectangle. With `snap`, over the whole pixels closest to
/// it.
Transform placeOver(const DrawCommand& command, PixelSize bitmap, bool snap);
Sprite spriteOf(SharedBitmap bitmap, const Transform& placement, Color tint, const Rect& clip);

/// The size at which the picture itself is rasterised: for a sliced one, before it is stretched.
PixelSize sourceSize(const PictureShape& shape, const Rect& rect, Vec2 scale);
/// The slice borders of the picture when rasterised at `size`.
Borders bordersAt(const PictureSource& picture, PixelSize size);

} // namespace skillet
