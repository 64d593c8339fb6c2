/*
 * Draws a frame through SDL's accelerated renderer, each sprite as a filled rectangle or as two
 * textured triangles. A bitmap is uploaded when a sprite first needs it and its texture is kept
 * under the bitmap's id; after each frame the textures whose bitmaps have no owner left are
 * destroyed. Colours are premultiplied by alpha throughout, so fills and textures share one blend
 * mode. The functions at the end decide whether this painter is worth using at all.
 */
#include "desktop/render/Painter.h"

#include <SDL.h>

#include <array>
#include <filesystem>
#include <string_view>
#include <unordered_map>

namespace skillet {
namespace {

// The pixel holds alpha, red, green and blue from the top byte down: 0x80402010 gives red 0x40,
// green 0x20, blue 0x10 and alpha 0x80.
SDL_Color colorOf(Pixel pixel) {
    const auto byte = [&](int shift) { return static_cast<Uint8>(pixel >> shift); };
    return {byte(16), byte(8), byte(0), byte(24)};
}

// The source is added as it stands, and what lies beneath is scaled by one minus the source's
// alpha. Ordinary alpha blending would multiply the source by its alpha a second time and darken
// soft edges.
SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class GpuPainter : public Painter {
public:
    explicit GpuPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
    // Destroying the renderer also frees its textures, so the map needs no pass of its own.
    ~GpuPainter() override { SDL_DestroyRenderer(renderer_); }
    GpuPainter(const GpuPainter&) = delete;
    GpuPainter& operator=(const GpuPainter&) = delete;

    PixelSize size() const override {
        PixelSize size{1};
        SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
        return size;
    }

    void present(const SpriteList& frame) override {
        SDL_RenderSetClipRect(renderer_, nullptr);
        setColor(frame.background);
        SDL_RenderClear(renderer_);
        for (const Sprite& sprite : frame.sprites) draw(sprite);
        SDL_RenderPresent(renderer_);
        // The frame's sprites still hold their bitmaps here, so only textures that this frame did
        // not use can go.
        dropTextures([](const Texture& texture) { return texture.bitmap.expired(); });
    }

    void forgetTextures() override {
        dropTextures([](const Texture&) { return true; });
    }

private:
    /// Lives as long as the renderer's caches keep its bitmap.
    struct Texture {
        SDL_Texture* handle = nullptr;
        // Weak, so that the cache never keeps a bitmap alive and can tell when its last owner is
        // gone.
        std::weak_ptr<const Bitmap> bitmap;
    };

    template <class Test> void dropTextures(Test shouldGo) {
        std::erase_if(textures_, [&](const auto& entry) {
            if (!shouldGo(entry.second)) return false;
            // An entry does not free its handle by itself, so it is destroyed before the entry is
            // erased.
            SDL_DestroyTexture(entry.second.handle);
            return true;
        });
    }

    void setColor(Pixel pixel) {
        const SDL_Color color = colorOf(pixel);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    }

    SDL_Texture* textureOf(const SharedBitmap& bitmap) {
        // The entry is made before the texture. If creation fails, the null handle stays in it,
        // and `draw` skips the bitmap without trying again until the entry is dropped.
        const auto [found, isNew] = textures_.try_emplace(bitmap->id(), Texture{nullptr, bitmap});
        SDL_Texture*& handle = found->second.handle;
        if (!isNew) return handle;
        const PixelSize size = bitmap->size() + 2 * Bitmap::margin;
        handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                   size.x, size.y);
        // Starts at the margin's top left corner, above and to the left of the first pixel, so
        // that linear filtering at the bitmap's edge has the margin to blend with.
        SDL_UpdateTexture(handle, nullptr, bitmap->row(-Bitmap::margin) - Bitmap::margin,
                          static_cast<int>(bitmap->stride() * sizeof(Pixel)));
        SDL_SetTextureBlendMode(handle, premultipliedBlending());
        SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
        return handle;
    }

    void draw(const Sprite& sprite) {
        const PixelSize corner(sprite.area.min);
        const PixelSize extent(sprite.area.size());
        const SDL_Rect area{corner.x, corner.y, extent.x, extent.y};
        SDL_RenderSetClipRect(renderer_, &area);
        if (!sprite.bitmap) {
            setColor(sprite.tint);
            SDL_RenderFillRect(renderer_, &area);
            return;
        }
        SDL_Texture* texture = textureOf(sprite.bitmap);
        if (!texture) return;
        const Vec2 size(sprite.bitmap->size() + 2 * Bitmap::margin);
        const auto vertex = [&](float u, float v) {
            // The corners run from -margin to size + margin in the bitmap's own coordinates,
            // matching the uploaded texture. Without the shift the picture would sit one margin
            // too far along both axes.
            const Vec2 at = sprite.placement.apply(Vec2{u, v} * size - Vec2{Bitmap::margin});
            return SDL_Vertex{{at.x, at.y}, colorOf(sprite.tint), {u, v}};
        };
        const std::array corners{vertex(0, 0), vertex(1, 0), vertex(1, 1), vertex(0, 1)};
        // Both triangles share the diagonal from corner 0 to corner 2, so the corners must stay in
        // order around the rectangle.
        constexpr std::array triangles{0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, texture, corners.data(), corners.size(), triangles.data(),
                           triangles.size());
    }

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Texture> textures_;
};

bool isDriverChosen() {
    return SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
}

bool isEmulated() {
    constexpr unsigned glRenderer = 0x1f01;
    using GetString = const char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // The name can be asked only while an OpenGL context is current, so the renderer has to exist
    // first. Without a context nothing counts as emulated.
    const char* name = getString && SDL_GL_GetCurrentContext() ? getString(glRenderer) : nullptr;
    if (!name) return false;
    constexpr std::array emulators{"llvmpipe", "softpipe", "swrast", "Software Rasterizer"};
    return std::ranges::any_of(emulators,
                               [&](const char* emulator) { return SDL_strstr(name, emulator); });
}

} // namespace

// A cheap test that needs no window. A yes is only a maybe, which `makeGpuPainter` settles; a path
// that cannot be examined counts as absent.
bool mayHaveGpu() {
    constexpr std::array devices{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};
    return isDriverChosen() || std::ranges::any_of(devices, [](const char* device) {
               std::error_code unreadable;
               return std::filesystem::exists(device, unreadable);
           });
}

std::unique_ptr<Painter> makeGpuPainter(SDL_Window* window) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return nullptr;
    // The painter owns the renderer from here on, so the refusals below destroy it as they return.
    auto painter = std::make_unique<GpuPainter>(renderer);
    if (SDL_SetRenderDrawBlendMode(renderer, premultipliedBlending()) != 0) return nullptr;
    // A driver picked through SDL's hint is respected even when it is emulated.
    if (!isDriverChosen() && isEmulated()) return nullptr;
    return painter;
}

} // namespace skillet
