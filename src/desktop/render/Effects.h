/// Changed copies of a bitmap. Making them here keeps both painters down to tinted rectangles.
#pragma once

#include "desktop/render/Bitmap.h"
#include "platform/Display.h"

namespace skillet {

Color withoutHue(Color color);
Bitmap withoutHue(const Bitmap& source);
/// The part that a fill of `amount` shows, with a smooth edge.
Bitmap partlyFilled(const Bitmap& source, Fill fill, float amount);

} // namespace skillet
