/// Gives a bitmap another size, evenly or as a nine-slice.
#pragma once

#include "desktop/render/Bitmap.h"

namespace skillet {

/// The widths, in pixels, of the first and the last of three slices along both axes.
struct Borders {
    PixelSize first{0};
    PixelSize last{0};
};

/// Maps the borders `from` of the source onto the borders `to` of the result and stretches what
/// lies between. Borders that do not fit shrink in proportion; those of equal width are copied
/// exactly.
Bitmap resample(const Bitmap& source, PixelSize size, Borders from = {}, Borders to = {});

} // namespace skillet
