/// The pixels of a laid-out text, with its outline and shadow.
#pragma once

#include "desktop/WorkerPool.h"
#include "desktop/render/Bitmap.h"
#include "desktop/render/TextLayout.h"

namespace skillet {

struct TextRaster {
    std::shared_future<SharedBitmap> bitmap;
    /// Where the top left corner of the layout lies in the bitmap.
    Vec2 corner{0};

    /// `scale` is in pixels per local unit. The letters are set here, with `fonts`, which only this
    /// thread uses; `workers` then colour them and draw their outline.
    static TextRaster draw(Fonts& fonts, WorkerPool& workers, const TextLayout& layout,
                           const TextStyle& style, Color letters, float scale);
};

/// The share of the spare room that lies before something aligned this way.
inline float shareBefore(Align align) {
    return align == Align::Start ? 0 : align == Align::Centre ? 0.5f : 1;
}

} // namespace skillet
