#include "desktop/render/PictureCodec.h"

#include "desktop/Files.h"
#include "desktop/render/Resample.h"
#include "desktop/render/Surface.h"
#include "platform/Log.h"

#include <SDL_image.h>

#include <mutex>

namespace skillet {
namespace {

using namespace std::string_view_literals;

constexpr int longestDownloadSide = 4096;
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
    std::string bytes = picture.bytes.empty() ? readFile(picture.file).value_or("") : picture.bytes;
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

Bitmap premultiplied(const SDL_Surface& surface) {
    Bitmap bitmap({surface.w, surface.h});
    for (int y = 0; y < surface.h; ++y) {
        const auto* from = rowOf<const SDL_Color>(surface, y);
        std::transform(from, from + surface.w, bitmap.row(y), [](SDL_Color c) {
            const Pixel colour = pixels::scaled(c.r << 16 | c.g << 8 | c.b, c.a + 1U);
            return Pixel{c.a} << 24 | colour;
        });
    }
    return bitmap;
}

int twoBytesAt(std::string_view bytes, std::size_t at) {
    if (at + 2 > bytes.size()) return 0;
    return static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]);
}

PixelSize declaredPngSize(std::string_view bytes) {
    constexpr std::size_t widthAt = 16;
    constexpr std::size_t heightAt = 20;
    if (twoBytesAt(bytes, widthAt) != 0 || twoBytesAt(bytes, heightAt) != 0) return PixelSize{0};
    return {twoBytesAt(bytes, widthAt + 2), twoBytesAt(bytes, heightAt + 2)};
}

PixelSize declaredJpegSize(std::string_view bytes) {
    constexpr int baselineFrame = 0xffc0;
    constexpr int progressiveFrame = 0xffc2;
    constexpr std::size_t heightAt = 5;
    constexpr std::size_t widthAt = 7;
    for (std::size_t at = 2; at < bytes.size(); at += 2 + twoBytesAt(bytes, at + 2)) {
        const int marker = twoBytesAt(bytes, at);
        if (marker < baselineFrame || marker > progressiveFrame) continue;
        // The decoder would pad an image that was cut short with grey.
        if (bytes.find("\xff\xd9"sv, at) == std::string_view::npos) break;
        return {twoBytesAt(bytes, at + widthAt), twoBytesAt(bytes, at + heightAt)};
    }
    return PixelSize{0};
}

/// Read from the header, so that a small file cannot claim gigabytes. Zero for other formats.
PixelSize declaredSize(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG"sv)) return declaredPngSize(bytes);
    if (bytes.starts_with("\xff\xd8"sv)) return declaredJpegSize(bytes);
    return PixelSize{0};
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

Bitmap rasterise(const PictureSource& picture, PixelSize size) {
    Surface surface = load(picture, size);
    if (!surface) {
        Log::error("Cannot draw the picture {}: {}", picture.file, SDL_GetError());
        return Bitmap(size);
    }
    Bitmap bitmap = premultiplied(*surface);
    surface.reset();
    if (bitmap.size() == size) return bitmap;
    return resample(bitmap, size);
}

std::shared_ptr<const PictureSource> decodeDownload(std::string bytes) {
    const PixelSize size = declaredSize(bytes);
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > longestDownloadSide) {
        return nullptr;
    }
    prepareCodecs();
    if (!Surface(IMG_Load_RW(streamOf(bytes), SDL_TRUE))) return nullptr;
    std::string name = fmt::format("download:{:x}", std::hash<std::string>{}(bytes));
    return std::make_shared<const PictureSource>(
        PictureSource{std::move(name), Vec2(size), {}, std::move(bytes)});
}

} // namespace skillet
