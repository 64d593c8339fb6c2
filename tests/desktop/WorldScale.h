/// Apart from the test of the rasters, whose renderer has a sprite of its own by the same name.
#pragma once

namespace skillet {

/// How many world units a picture pixel of a sprite takes.
float worldUnitsPerSpritePixel();

} // namespace skillet
