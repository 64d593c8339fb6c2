/// A window on the desktop and the way that sprites get into it.
#pragma once

#include "desktop/render/Sprite.h"

struct SDL_Window;

namespace skillet {

class Painter {
public:
    virtual ~Painter() = default;

    /// In real pixels.
    virtual PixelSize size() const = 0;
    virtual void present(const SpriteList& frame) = 0;
    /// The graphics card has lost what it was given.
    virtual void forgetTextures() {}
};

/// Whether trying `makeGpuPainter` is worthwhile: loading an emulated OpenGL only to turn it down
/// costs time and memory.
bool mayHaveGpu();
/// Null unless a real graphics card does the work, or SDL_RENDER_DRIVER asks for a driver by name.
std::unique_ptr<Painter> makeGpuPainter(SDL_Window* window);
/// Null when the window has no pixels to paint into.
std::unique_ptr<Painter> makeSoftwarePainter(SDL_Window* window);

} // namespace skillet
