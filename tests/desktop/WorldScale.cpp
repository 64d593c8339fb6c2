/*
 * Hands callers the scale that the engine's Sprite class holds.
 */
#include "desktop/WorldScale.h"

#include "engine/draw/Image.h"

namespace skillet {

float worldUnitsPerSpritePixel() {
    return Sprite::worldUnitsPerPixel;
}

} // namespace skillet
