/// Turns SVG, PNG and JPEG images into pixels.
#pragma once

#include "desktop/render/Bitmap.h"
#include "platform/Display.h"

namespace skillet {

/// Must have run before several threads rasterise at once.
void prepareCodecs();
/// The picture at exactly this size. One that cannot be read is logged and comes out transparent.
/// Decoded pixels of that size are shared rather than copied.
SharedBitmap rasterise(const PictureSource& picture, PixelSize size);

} // namespace skillet
