/// An SDL surface that frees itself.
#pragma once

#include <SDL.h>

#include <memory>

namespace skillet {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// `pitch` counts bytes and may exceed the width of a row, so the step is taken on `char` before
// the cast to `T`.
template <class T> T* rowOf(const SDL_Surface& surface, int y) {
    return reinterpret_cast<T*>(static_cast<char*>(surface.pixels) +
                                std::ptrdiff_t{y} * surface.pitch);
}

} // namespace skillet
