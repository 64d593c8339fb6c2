/// A frame as painters get it: nothing but tinted bitmaps and upright blocks of colour.
#pragma once

#include "desktop/render/Bitmap.h"

namespace skillet {

struct Sprite {
    /// Null for a block of colour, which fills `area`.
    SharedBitmap bitmap;
    /// From the bitmap's pixels to the screen's.
    Transform placement;
    Pixel tint = pixels::white;
    /// Whole pixels of the screen, never empty. Nothing is painted outside.
    Rect area;
};

struct SpriteList {
    Pixel background = pixels::opaque;
    std::vector<Sprite> sprites;
    /// False when a picture was left out because it is still being rasterised.
    bool complete = true;
};

} // namespace skillet
