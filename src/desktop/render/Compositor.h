/// Paints a frame without a graphics card. The screen is cut into strips that stay in the
/// processor's cache and are shared among a few threads; the pixels do not depend on how many.
#pragma once

#include "desktop/WorkerPool.h"
#include "desktop/render/Sprite.h"

namespace skillet {

/// Pixels that somebody else owns.
struct PixelTarget {
    Pixel* pixels = nullptr;
    PixelSize size{0};
    int stride = 0;

    Pixel* row(int y) const { return pixels + std::ptrdiff_t{y} * stride; }
};

class Compositor {
public:
    Compositor();

    /// The sprites' areas must lie within the target.
    void paint(const SpriteList& frame, const PixelTarget& target);

private:
    WorkerPool workers_;
};

} // namespace skillet
