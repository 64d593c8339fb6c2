#include "desktop/render/PictureCodec.h"

#include "desktop/Files.h"
#include "desktop/render/DownloadDecoder.h"
#include "desktop/render/Resample.h"
#include "desktop/render/Surface.h"
#include "platform/Log.h"

#include <SDL_image.h>

#include <bit>
#include <mutex>

namespace skillet {
namespace {

/// Strokes keep one width in an SVG, so it is drawn out of proportion only to absorb rounding.
constexpr float roundingPixels = 2;

SDL_RWops* streamOf(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// The loader sizes an SVG by one side only. Of repeated attributes it takes the last, which allows
/// setting both.
Surface drawSvg(std::string text, Vec2 natural, PixelSize size) {
    const std::size_t rootEnd = text.find('>', text.find("<svg"));
    if (rootEnd == std::string::npos) return nullptr;
    std::string attributes =
        fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", size.x, size.y);
    if (text.find("viewBox") > rootEnd) {
        attributes += fmt::format(R"( viewBox="0 0 {} {}")", natural.x, natural.y);
    }
    text.insert(text[rootEnd - 1] == '/' ? rootEnd - 1 : rootEnd, attributes);
    SDL_RWops* stream = streamOf(text);
    Surface surface(IMG_LoadSVG_RW(stream));
    SDL_RWclose(stream);
    return surface;
}

Surface load(const PictureSource& picture, PixelSize size) {
    std::string bytes = readFile(picture.file).value_or("");
    SDL_SetError("the file is missing, empty or not an image");
    if (bytes.empty()) return nullptr;
    if (picture.file.ends_with(".svg")) {
        const Vec2 natural = glm::max(picture.size, 1.f);
        const Vec2 scale = Vec2(size) / natural;
        const Vec2 even = natural * std::max(scale.x, scale.y);
        const float slack =
            roundingPixels * std::max(natural.x, natural.y) / std::min(natural.x, natural.y);
        const bool inProportion = glm::distance(even, Vec2(size)) <= slack;
        return drawSvg(std::move(bytes), natural, inProportion ? size : Bitmap::limited(even));
    }
    const Surface loaded(IMG_Load_RW(streamOf(bytes), SDL_TRUE));
    if (!loaded) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

/// From the loader's bytes R, G, B, A, as `pixels::scaled` would weigh each colour by its alpha.
Bitmap premultiplied(const SDL_Surface& surface) {
    using namespace pixels;
    static_assert(std::endian::native == std::endian::little, "four bytes are read as one pixel");
    Bitmap bitmap({surface.w, surface.h});
    // The loader's bytes read as 0xAABBGGRR: red and blue change places once they are weighed.
    const auto weighed = [](Quad loaded) {
        const Halves weight = spread((loaded >> 24) + 1);
        const Quad colours = scaled(loaded, weight, weight);
        return (loaded & opaque) | (colours & 0xff00) | (colours & 0xff) << 16 |
               (colours >> 16 & 0xff);
    };
    for (int y = 0; y < surface.h; ++y) {
        const auto* from = rowOf<const Pixel>(surface, y);
        Pixel* to = bitmap.row(y);
        int x = 0;
        for (; x + quadSize <= surface.w; x += quadSize)
            store(to + x, weighed(pixels::load(from + x)));
        for (; x < surface.w; ++x) {
            const auto* c = reinterpret_cast<const std::uint8_t*>(from + x);
            to[x] = Pixel{c[3]} << 24 | scaled(c[0] << 16 | c[1] << 8 | c[2], c[3] + 1U);
        }
    }
    return bitmap;
}

} // namespace

void prepareCodecs() {
    static std::once_flag once;
    std::call_once(once, [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        // SDL counts the users of a pixel format without a lock; this keeps the count above zero.
        SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
    });
}

SharedBitmap rasterise(const PictureSource& picture, PixelSize size) {
    if (const auto* decoded = dynamic_cast<const DecodedBitmap*>(picture.pixels.get())) {
        const SharedBitmap& bitmap = decoded->bitmap;
        return bitmap->size() == size ? bitmap : Bitmap::seal(resample(*bitmap, size));
    }
    Surface surface = load(picture, size);
    if (!surface) {
        Log::error("Cannot draw the picture {}: {}", picture.file, SDL_GetError());
        return Bitmap::seal(Bitmap(size));
    }
    Bitmap bitmap = premultiplied(*surface);
    surface.reset();
    if (bitmap.size() != size) bitmap = resample(bitmap, size);
    return Bitmap::seal(std::move(bitmap));
}

} // namespace skillet
