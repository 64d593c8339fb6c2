/// The compositor's inner loops.
#pragma once

#include "desktop/render/Compositor.h"

namespace skillet {

/// Paints the part of the sprite within `area`. A bitmap that lies on the pixel grid is copied;
/// any other is filtered.
void blit(const Sprite& sprite, const Rect& area, const PixelTarget& target);

} // namespace skillet
