#include "desktop/render/PictureCodec.h"

#include "desktop/Files.h"
#include "desktop/render/Resample.h"
#include "desktop/render/Surface.h"
#include "platform/Log.h"

#include <SDL_image.h>

#include <array>
#include <mutex>
#include <optional>

namespace skillet {
namespace {

using namespace std::string_view_literals;

constexpr int longestDownloadSide = 4096;
constexpr std::uint64_t fullChannel = 255;
/// Strokes keep one width in an SVG, so it is drawn out of proportion only to absorb rounding.
constexpr float roundingPixels = 2;

/// What a download keeps once decoded: no more pixels than it is shown with.
struct DecodedBitmap : DecodedPixels {
    explicit DecodedBitmap(SharedBitmap bitmap) : bitmap(std::move(bitmap)) {}
    SharedBitmap bitmap;
};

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

/// The natural size made to fit, never enlarged. A side of `largest` that is not positive sets no
/// limit.
PixelSize fitted(PixelSize natural, Vec2 largest) {
    const auto room = [&](int axis) {
        return largest[axis] > 0 ? largest[axis] / static_cast<float>(natural[axis]) : 1.f;
    };
    return Bitmap::limited(Vec2(natural) * std::min({1.f, room(0), room(1)}));
}

/// Each block of `factor` pixels averaged into one. The image is converted a band of rows at a
/// time, so that it never exists in full in the renderer's format.
std::optional<Bitmap> shrunk(SDL_Surface& surface, PixelSize factor) {
    const PixelSize natural{surface.w, surface.h};
    Bitmap bitmap((natural + factor - 1) / factor);
    Uint32 key = 0;
    const bool keyed = SDL_GetColorKey(&surface, &key) == 0;
    // Alpha, then red, green and blue weighted by alpha.
    std::vector<std::array<std::uint64_t, 4>> sums(bitmap.size().x);
    for (int y = 0; y < bitmap.size().y; ++y) {
        const int top = y * factor.y;
        const int rows = std::min(factor.y, natural.y - top);
        const Surface band(SDL_CreateRGBSurfaceWithFormatFrom(
            rowOf<char>(surface, top), natural.x, rows, surface.format->BitsPerPixel, surface.pitch,
            surface.format->format));
        if (!band) return std::nullopt;
        if (surface.format->palette) SDL_SetSurfacePalette(band.get(), surface.format->palette);
        if (keyed) SDL_SetColorKey(band.get(), SDL_TRUE, key);
        const Surface colours(SDL_ConvertSurfaceFormat(band.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!colours) return std::nullopt;

        std::ranges::fill(sums, std::array<std::uint64_t, 4>{});
        for (int row = 0; row < rows; ++row) {
            const auto* from = rowOf<const SDL_Color>(*colours, row);
            for (int x = 0; x < natural.x; ++x) {
                auto& sum = sums[x / factor.x];
                const SDL_Color c = from[x];
                sum[0] += c.a;
                sum[1] += std::uint64_t{c.r} * c.a;
                sum[2] += std::uint64_t{c.g} * c.a;
                sum[3] += std::uint64_t{c.b} * c.a;
            }
        }
        Pixel* to = bitmap.row(y);
        for (int x = 0; x < bitmap.size().x; ++x) {
            const std::uint64_t count =
                std::uint64_t(rows) * std::min(factor.x, natural.x - x * factor.x);
            const auto channel = [&](int which, std::uint64_t unit) {
                return static_cast<Pixel>((sums[x][which] + unit * count / 2) / (unit * count));
            };
            to[x] = channel(0, 1) << 24 | channel(1, fullChannel) << 16 |
                    channel(2, fullChannel) << 8 | channel(3, fullChannel);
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

std::shared_ptr<const PictureSource> decodeDownload(std::string_view bytes, Vec2 largest) {
    const PixelSize declared = declaredSize(bytes);
    if (std::min(declared.x, declared.y) < 1 ||
        std::max(declared.x, declared.y) > longestDownloadSide) {
        return nullptr;
    }
    prepareCodecs();
    Surface loaded(IMG_Load_RW(streamOf(bytes), SDL_TRUE));
    if (!loaded) return nullptr;
    const PixelSize natural{loaded->w, loaded->h};
    const PixelSize size = fitted(natural, largest);
    std::optional<Bitmap> bitmap = shrunk(*loaded, glm::max(natural / size, 1));
    loaded.reset();
    if (!bitmap) return nullptr;
    if (bitmap->size() != size) bitmap = resample(*bitmap, size);
    std::string name =
        fmt::format("download:{:x}:{}x{}", std::hash<std::string_view>{}(bytes), size.x, size.y);
    return std::make_shared<const PictureSource>(
        PictureSource{std::move(name),
                      Vec2(size),
                      {},
                      std::make_shared<const DecodedBitmap>(Bitmap::seal(std::move(*bitmap)))});
}

} // namespace skillet
