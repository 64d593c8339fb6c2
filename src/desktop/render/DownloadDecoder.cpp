#include "desktop/render/DownloadDecoder.h"

#include "desktop/render/PictureCodec.h"
#include "desktop/render/Resample.h"
#include "desktop/render/Surface.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace skillet {
namespace {

using namespace std::string_view_literals;

constexpr int longestSide = 4096;
constexpr int channels = 4;
constexpr std::uint64_t fullChannel = 255;
constexpr unsigned mostJpegReduction = 8;
constexpr int bandRows = 64;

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

bool isPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG"sv);
}

/// Such an image comes in passes over the whole of it.
bool isInterlacedPng(std::string_view bytes) {
    constexpr std::size_t interlaceAt = 28;
    return bytes.size() > interlaceAt && bytes[interlaceAt] != 0;
}

/// Read from the header, so that a small file cannot claim gigabytes. Zero for other formats.
PixelSize declaredSize(std::string_view bytes) {
    if (isPng(bytes)) return declaredPngSize(bytes);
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

/// Takes rows of red, green, blue and alpha bytes from the top, and averages each block of pixels
/// that a whole factor gives into one, so that at most twice the size wanted is ever held.
class Shrinker {
public:
    Shrinker(PixelSize natural, PixelSize wanted)
        : natural_(natural), wanted_(wanted), factor_(glm::max(natural / wanted, 1)),
          bitmap_((natural + factor_ - 1) / factor_), sums_(bitmap_.size().x) {}

    void add(const std::uint8_t* row) {
        for (int x = 0; x < natural_.x; ++x, row += channels) {
            auto& [alpha, red, green, blue] = sums_[x / factor_.x];
            const std::uint64_t opacity = row[3];
            alpha += opacity;
            red += row[0] * opacity;
            green += row[1] * opacity;
            blue += row[2] * opacity;
        }
        ++rows_;
        if (rows_ == factor_.y || y_ * factor_.y + rows_ == natural_.y) endBlocks();
    }

    /// Nothing unless every row came.
    std::optional<Bitmap> result() {
        if (y_ != bitmap_.size().y) return std::nullopt;
        if (bitmap_.size() == wanted_) return std::move(bitmap_);
        return resample(bitmap_, wanted_);
    }

private:
    void endBlocks() {
        Pixel* to = bitmap_.row(y_);
        for (int x = 0; x < bitmap_.size().x; ++x) {
            const std::uint64_t count =
                std::uint64_t(rows_) * std::min(factor_.x, natural_.x - x * factor_.x);
            const auto channel = [&](std::uint64_t sum, std::uint64_t unit) {
                return static_cast<Pixel>((sum + unit * count / 2) / (unit * count));
            };
            const auto& [alpha, red, green, blue] = sums_[x];
            to[x] = channel(alpha, 1) << 24 | channel(red, fullChannel) << 16 |
                    channel(green, fullChannel) << 8 | channel(blue, fullChannel);
        }
        std::ranges::fill(sums_, std::array<std::uint64_t, 4>{});
        rows_ = 0;
        ++y_;
    }

    PixelSize natural_;
    PixelSize wanted_;
    PixelSize factor_;
    Bitmap bitmap_;
    /// Alpha, then red, green and blue weighted by alpha.
    std::vector<std::array<std::uint64_t, 4>> sums_;
    int rows_ = 0;
    int y_ = 0;
};

// The two libraries report damage by a long jump, so the functions that set the jump hold nothing
// that needs destroying: what they fill lives in their callers.

struct PngInput {
    std::string_view bytes;
    std::size_t at = 0;
};

void readPng(png_structp png, png_bytep into, std::size_t length) {
    auto& input = *static_cast<PngInput*>(png_get_io_ptr(png));
    if (length > input.bytes.size() - input.at) png_error(png, "cut short");
    std::memcpy(into, input.bytes.data() + input.at, length);
    input.at += length;
}

[[noreturn]] void failPng(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void ignorePng(png_structp /*png*/, png_const_charp /*message*/) {}

bool readPngRows(png_structp png, png_infop info, PngInput& input, Vec2 largest,
                 std::optional<Shrinker>& shrinker, std::vector<std::uint8_t>& row) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &input, readPng);
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return false;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    const PixelSize natural(png_get_image_width(png, info), png_get_image_height(png, info));
    if (png_get_rowbytes(png, info) != std::size_t(natural.x) * channels) return false;
    row.resize(png_get_rowbytes(png, info));
    shrinker.emplace(natural, fitted(natural, largest));
    for (int y = 0; y < natural.y; ++y) {
        png_read_row(png, row.data(), nullptr);
        shrinker->add(row.data());
    }
    return true;
}

std::optional<Bitmap> streamPng(std::string_view bytes, Vec2 largest) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failPng, ignorePng);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    PngInput input{bytes};
    std::optional<Shrinker> shrinker;
    std::vector<std::uint8_t> row;
    const bool read = info && readPngRows(png, info, input, largest, shrinker, row);
    png_destroy_read_struct(&png, &info, nullptr);
    return read ? shrinker->result() : std::nullopt;
}

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void failJpeg(j_common_ptr jpeg) {
    std::longjmp(reinterpret_cast<JpegErrors*>(jpeg->err)->jump, 1);
}

void ignoreJpeg(j_common_ptr /*jpeg*/) {}

bool readJpegRows(jpeg_decompress_struct& jpeg, JpegErrors& errors, std::string_view bytes,
                  Vec2 largest, std::optional<Shrinker>& shrinker, std::vector<std::uint8_t>& row) {
    if (setjmp(errors.jump)) return false;
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    const PixelSize natural(jpeg.image_width, jpeg.image_height);
    const PixelSize wanted = fitted(natural, largest);
    // The decoder itself can shrink by halves, more cheaply than anything after it.
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg.scale_num = 1;
    jpeg.scale_denom = 1;
    while (jpeg.scale_denom < mostJpegReduction &&
           glm::all(glm::greaterThanEqual(natural / int(2 * jpeg.scale_denom), wanted))) {
        jpeg.scale_denom *= 2;
    }
    jpeg_start_decompress(&jpeg);
    if (jpeg.output_components != channels) return false;
    row.resize(std::size_t(jpeg.output_width) * channels);
    shrinker.emplace(PixelSize(jpeg.output_width, jpeg.output_height), wanted);
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW rows[]{row.data()};
        jpeg_read_scanlines(&jpeg, rows, 1);
        shrinker->add(row.data());
    }
    jpeg_finish_decompress(&jpeg);
    return true;
}

std::optional<Bitmap> streamJpeg(std::string_view bytes, Vec2 largest) {
    jpeg_decompress_struct jpeg{};
    JpegErrors errors{};
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = failJpeg;
    errors.manager.output_message = ignoreJpeg;
    std::optional<Shrinker> shrinker;
    std::vector<std::uint8_t> row;
    const bool read = readJpegRows(jpeg, errors, bytes, largest, shrinker, row);
    jpeg_destroy_decompress(&jpeg);
    return read ? shrinker->result() : std::nullopt;
}

/// For what cannot be read a row at a time: the library decodes the whole image, which is then
/// converted a band of rows at a time.
std::optional<Bitmap> wholeImage(std::string_view bytes, Vec2 largest) {
    prepareCodecs();
    const Surface surface(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (!surface) return std::nullopt;
    const PixelSize natural{surface->w, surface->h};
    Shrinker shrinker(natural, fitted(natural, largest));
    Uint32 key = 0;
    const bool keyed = SDL_GetColorKey(surface.get(), &key) == 0;
    for (int top = 0; top < natural.y; top += bandRows) {
        const int rows = std::min(bandRows, natural.y - top);
        const Surface band(SDL_CreateRGBSurfaceWithFormatFrom(
            rowOf<char>(*surface, top), natural.x, rows, surface->format->BitsPerPixel,
            surface->pitch, surface->format->format));
        if (!band) return std::nullopt;
        if (surface->format->palette) SDL_SetSurfacePalette(band.get(), surface->format->palette);
        if (keyed) SDL_SetColorKey(band.get(), SDL_TRUE, key);
        const Surface colours(SDL_ConvertSurfaceFormat(band.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!colours) return std::nullopt;
        for (int row = 0; row < rows; ++row) shrinker.add(rowOf<std::uint8_t>(*colours, row));
    }
    return shrinker.result();
}

} // namespace

std::shared_ptr<const PictureSource> decodeDownload(std::string_view bytes, Vec2 largest) {
    const PixelSize declared = declaredSize(bytes);
    if (std::min(declared.x, declared.y) < 1 || std::max(declared.x, declared.y) > longestSide) {
        return nullptr;
    }
    std::optional<Bitmap> bitmap;
    if (!isPng(bytes)) {
        // What the decoder cannot give as red, green and blue, such as printers' colours, is left
        // to the library's own loader.
        bitmap = streamJpeg(bytes, largest);
        if (!bitmap) bitmap = wholeImage(bytes, largest);
    } else {
        bitmap = isInterlacedPng(bytes) ? wholeImage(bytes, largest) : streamPng(bytes, largest);
    }
    if (!bitmap) return nullptr;
    const PixelSize size = bitmap->size();
    std::string name =
        fmt::format("download:{:x}:{}x{}", std::hash<std::string_view>{}(bytes), size.x, size.y);
    return std::make_shared<const PictureSource>(
        PictureSource{std::move(name),
                      Vec2(size),
                      {},
                      std::make_shared<const DecodedBitmap>(Bitmap::seal(std::move(*bitmap)))});
}

} // namespace skillet
