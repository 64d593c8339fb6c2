/*
 * Draws each frame into memory: the renderer turns the draw list into what the compositor paints
 * into `pixels_`.
 */
#include "desktop/OffscreenDisplay.h"

#include "desktop/render/Compositor.h"
#include "desktop/render/Renderer.h"

namespace skillet {

// Sizes become whole pixels, at least one each way: 640.7 by 0 gives 640 by 1.
OffscreenDisplay::OffscreenDisplay(Vec2 size, bool wantsFrames)
    : size_(glm::max(glm::floor(size), 1.f)), wantsFrames_(wantsFrames) {}

OffscreenDisplay::~OffscreenDisplay() = default;

void OffscreenDisplay::present(const DrawList& frame) {
    const PixelSize extent(size_);
    if (!compositor_) compositor_ = std::make_unique<Compositor>();
    pixels_.resize(static_cast<std::size_t>(extent.x) * extent.y);
    compositor_->paint(renderer().render(frame, size_, Renderer::Mode::Patient),
                       {pixels_.data(), extent, extent.x});
}

} // namespace skillet
