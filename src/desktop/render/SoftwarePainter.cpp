/*
 * Paints frames on the CPU into the window's SDL surface, then has SDL show them. The surface
 * belongs to the window and is replaced when that is resized, so each call fetches it again
 * instead of keeping the pointer.
 */
#include "desktop/render/Compositor.h"
#include "desktop/render/Painter.h"

#include <SDL.h>

namespace skillet {
namespace {

class SoftwarePainter : public Painter {
public:
    explicit SoftwarePainter(SDL_Window* window) : window_(window) {}

    PixelSize size() const override {
        const SDL_Surface* surface = SDL_GetWindowSurface(window_);
        return surface ? PixelSize{surface->w, surface->h} : PixelSize{1};
    }

    void present(const SpriteList& frame) override {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface) return;
        const PixelSize size{surface->w, surface->h};
        const Uint32 format = surface->format->format;
        constexpr int pixelBytes = sizeof(Pixel);
        // These formats share the layout of `Pixel`, so the compositor writes straight into the
        // surface. Its pitch is in bytes and is divided to count pixels. Other formats are painted
        // into a buffer without gaps between rows and then converted.
        if (format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888) {
            compositor_.paint(
                frame, {static_cast<Pixel*>(surface->pixels), size, surface->pitch / pixelBytes});
        } else {
            unconverted_.resize(static_cast<std::size_t>(size.x) * size.y);
            compositor_.paint(frame, {unconverted_.data(), size, size.x});
            SDL_ConvertPixels(size.x, size.y, SDL_PIXELFORMAT_XRGB8888, unconverted_.data(),
                              size.x * pixelBytes, format, surface->pixels, surface->pitch);
        }
        SDL_UpdateWindowSurface(window_);
    }

private:
    SDL_Window* window_;
    std::vector<Pixel> unconverted_;
    Compositor compositor_;
};

} // namespace

std::unique_ptr<Painter> makeSoftwarePainter(SDL_Window* window) {
    // Left to itself, SDL would carry the pixels through OpenGL, even an emulated one. Only X11
    // can do without.
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) {
        // SDL reads the hint when it creates the window's surface, so this must come before the
        // first request for one.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!SDL_GetWindowSurface(window)) return nullptr;
    return std::make_unique<SoftwarePainter>(window);
}

} // namespace skillet
