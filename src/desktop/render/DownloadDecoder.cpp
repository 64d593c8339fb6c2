#include "desktop/render/DownloadDecoder.h"

#include "desktop/render/Resample.h"
#include "platform/Log.h"

#include <fmt/format.h>

#include <array>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

namespace skillet {
namespace {

using namespace std::string_view_literals;

constexpr int longestSide = 4096;
constexpr int channels = 4;
constexpr std::uint64_t fullChannel = 255;
constexpr unsigned mostJpegReduction = 8;
/// A progressive JPEG is refined scan after scan. Encoders use a dozen or so; each one costs a
/// pass over the whole image, so a file of thousands of empty ones would keep the decoder busy
/// for minutes.
constexpr int mostJpegScans = 256;
/// What the decoder may hold at once. A progressive image keeps all of its coefficients: 48 MiB
/// for one of the longest side in the usual colours, twice that with full-size colour planes.
constexpr long mostJpegMemory = 64L << 20;
/// What libpng may hold at once for one picture: its rows, the inflater and the palette. The
/// picture's own pixels are held outside it.
constexpr std::size_t mostPngMemory = 4 << 20;
/// No chunk that the decoder reads comes near this, and libpng reads no larger ones.
constexpr png_alloc_size_t mostPngChunk = 1 << 20;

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

/// Why a picture was refused, in the words of the library that refused it where it has some.
using Refusal = std::string;

struct PngInput {
    std::string_view bytes;
    const std::stop_token& abandon;
    std::size_t at = 0;
    /// What libpng holds now.
    std::size_t held = 0;
    /// Once set, libpng's errors and warnings leave the reading.
    bool reading = false;
    Refusal why;
};

PngInput& inputOf(png_structp png) {
    return *static_cast<PngInput*>(png_get_error_ptr(png));
}

void refuse(PngInput& input, std::string why) {
    if (input.why.empty()) input.why = std::move(why);
}

[[noreturn]] void failPng(png_structp png, png_const_charp message) {
    refuse(inputOf(png), message);
    png_longjmp(png, 1);
}

/// libpng warns of damage that it makes do with, such as a checksum that is wrong or data after
/// the pixels. It reads only the chunks that change what is drawn, so any warning refuses.
void warnPng(png_structp png, png_const_charp message) {
    PngInput& input = inputOf(png);
    refuse(input, message);
    if (input.reading) png_longjmp(png, 1);
}

/// Quitting is looked at here too, as libpng reads a chunk that it skips or inflates in pieces.
void readPng(png_structp png, png_bytep into, std::size_t length) {
    PngInput& input = inputOf(png);
    if (input.abandon.stop_requested()) png_error(png, "abandoned");
    if (length > input.bytes.size() - input.at) png_error(png, "the file ends early");
    std::memcpy(into, input.bytes.data() + input.at, length);
    input.at += length;
}

/// Each block starts with its size, so that what libpng holds can be counted. An allocation that
/// fails makes libpng give up, or warn, which gives up as well.
png_voidp allocatePng(png_structp png, png_alloc_size_t size) {
    auto& input = *static_cast<PngInput*>(png_get_mem_ptr(png));
    if (input.abandon.stop_requested()) {
        refuse(input, "abandoned");
        return nullptr;
    }
    if (size > mostPngMemory - input.held) {
        refuse(input, fmt::format("it needs more than {} MiB", mostPngMemory >> 20));
        return nullptr;
    }
    auto* block = static_cast<std::max_align_t*>(std::malloc(sizeof(std::max_align_t) + size));
    if (!block) return nullptr;
    std::memcpy(block, &size, sizeof size);
    input.held += size;
    return block + 1;
}

void freePng(png_structp png, png_voidp pointer) {
    if (!pointer) return;
    auto& input = *static_cast<PngInput*>(png_get_mem_ptr(png));
    auto* block = static_cast<std::max_align_t*>(pointer) - 1;
    png_alloc_size_t size = 0;
    std::memcpy(&size, block, sizeof size);
    input.held -= size;
    std::free(block);
}

/// What the reading of a PNG fills, which lives outside the function that reads.
struct PngBuffers {
    /// One row, or every row of an image that comes in passes: colours, or a palette's indices.
    std::vector<std::uint8_t> pixels;
    /// The palette's colours with their opacity. A pixel whose index is past them refuses the
    /// picture, which libpng would show black.
    std::vector<std::array<std::uint8_t, channels>> palette;
    /// A row of indices in colours.
    std::vector<std::uint8_t> coloured;
};

void readPalette(png_structp png, png_infop info, PngBuffers& buffers) {
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colours, &count);
    png_bytep opacities = nullptr;
    int given = 0;
    png_get_tRNS(png, info, &opacities, &given, nullptr);
    for (int index = 0; index < count; ++index) {
        const png_color colour = colours[index];
        const std::uint8_t alpha = index < given ? opacities[index] : fullChannel;
        buffers.palette.push_back({colour.red, colour.green, colour.blue, alpha});
    }
}

const std::uint8_t* colourIndices(png_structp png, const std::uint8_t* indices,
                                  PngBuffers& buffers) {
    std::uint8_t* to = buffers.coloured.data();
    for (std::size_t x = 0; x < buffers.coloured.size() / channels; ++x, to += channels) {
        if (indices[x] >= buffers.palette.size())
            png_error(png, "a pixel's index is past the palette");
        std::memcpy(to, buffers.palette[indices[x]].data(), channels);
    }
    return buffers.coloured.data();
}

/// The rows as they come, or, for an image that comes in passes over the whole of it, all of them
/// once the last pass is in.
bool readPngRows(png_structp png, png_infop info, PngInput& input, Vec2 largest,
                 std::optional<Shrinker>& shrinker, PngBuffers& buffers) {
    if (setjmp(png_jmpbuf(png))) return false;
    input.reading = true;
    png_set_read_fn(png, &input, readPng);
    png_set_user_limits(png, longestSide, longestSide);
    png_set_chunk_malloc_max(png, mostPngChunk);
    png_set_chunk_cache_max(png, 1);
    // Text, times, colour profiles and unknown chunks go unread: only their checksums are checked.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    // Damage in any chunk refuses, as does damage that libpng would otherwise make do with.
    png_set_crc_action(png, PNG_CRC_DEFAULT, PNG_CRC_ERROR_QUIT);
    png_set_benign_errors(png, 0);
    png_read_info(png, info);
    const bool indexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
    if (indexed) {
        readPalette(png, info, buffers);
        png_set_packing(png);
    } else {
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    }
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const PixelSize natural(png_get_image_width(png, info), png_get_image_height(png, info));
    const std::size_t rowBytes = std::size_t(natural.x) * (indexed ? 1 : channels);
    if (png_get_rowbytes(png, info) != rowBytes) png_error(png, "unexpected row layout");
    const int heldRows = passes > 1 ? natural.y : 1;
    buffers.pixels.resize(rowBytes * heldRows);
    if (indexed) buffers.coloured.resize(std::size_t(natural.x) * channels);
    shrinker.emplace(natural, fitted(natural, largest));
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < natural.y; ++y) {
            if (input.abandon.stop_requested()) png_error(png, "abandoned");
            png_bytep row = buffers.pixels.data() + rowBytes * (y % heldRows);
            png_read_row(png, row, nullptr);
            if (pass + 1 == passes) shrinker->add(indexed ? colourIndices(png, row, buffers) : row);
        }
    }
    // What follows the pixels: the end of their data, and the end chunk.
    png_read_end(png, info);
    return true;
}

std::optional<Bitmap> streamPng(std::string_view bytes, Vec2 largest,
                                const std::stop_token& abandon, Refusal& why) {
    PngInput input{bytes, abandon};
    png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &input, failPng, warnPng,
                                               &input, allocatePng, freePng);
    if (!png) {
        why = std::move(input.why);
        return std::nullopt;
    }
    png_infop info = png_create_info_struct(png);
    std::optional<Shrinker> shrinker;
    PngBuffers buffers;
    const bool read = info && readPngRows(png, info, input, largest, shrinker, buffers);
    png_destroy_read_struct(&png, &info, nullptr);
    why = std::move(input.why);
    return read ? shrinker->result() : std::nullopt;
}

struct JpegReading {
    jpeg_error_mgr errors;
    jpeg_progress_mgr progress;
    std::jmp_buf jump;
    std::stop_token abandon;
    Refusal why;
};

JpegReading& readingOf(j_common_ptr jpeg) {
    return *static_cast<JpegReading*>(jpeg->client_data);
}

/// Leaves the decoder, which takes the jump on any damage. What is given up on says why first.
[[noreturn]] void stopJpeg(j_common_ptr jpeg) {
    std::longjmp(readingOf(jpeg).jump, 1);
}

void noteWhy(j_common_ptr jpeg) {
    JpegReading& reading = readingOf(jpeg);
    if (!reading.why.empty()) return;
    // The decoder would go on in a file beyond its share of memory, had it one.
    if (jpeg->err->msg_code == JERR_NO_BACKING_STORE || jpeg->err->msg_code == JERR_OUT_OF_MEMORY) {
        reading.why = fmt::format("it needs more than {} MiB", mostJpegMemory >> 20);
        return;
    }
    std::array<char, JMSG_LENGTH_MAX> text{};
    jpeg->err->format_message(jpeg, text.data());
    reading.why = text.data();
}

[[noreturn]] void failJpeg(j_common_ptr jpeg) {
    noteWhy(jpeg);
    stopJpeg(jpeg);
}

/// A warning is the decoder making do: with data cut short or damaged it goes on with grey.
void warnJpeg(j_common_ptr jpeg, int level) {
    if (level >= 0) return;
    noteWhy(jpeg);
    stopJpeg(jpeg);
}

/// Called between rows, and between stretches of a scan.
void watchJpeg(j_common_ptr jpeg) {
    JpegReading& reading = readingOf(jpeg);
    const bool abandoned = reading.abandon.stop_requested();
    const bool endless =
        reinterpret_cast<j_decompress_ptr>(jpeg)->input_scan_number > mostJpegScans;
    if (!abandoned && !endless) return;
    if (abandoned) reading.why = "abandoned";
    if (endless) reading.why = fmt::format("more than {} scans", mostJpegScans);
    stopJpeg(jpeg);
}

/// From printers' colours, which are inverted in the files that Adobe's programs write.
void inkToLight(std::uint8_t* row, int width, bool inverted) {
    for (std::uint8_t* pixel = row; pixel != row + std::ptrdiff_t(width) * channels;
         pixel += channels) {
        const unsigned key = inverted ? pixel[3] : fullChannel - pixel[3];
        for (int colour = 0; colour < 3; ++colour) {
            const unsigned ink = inverted ? pixel[colour] : fullChannel - pixel[colour];
            pixel[colour] = static_cast<std::uint8_t>((ink * key + fullChannel / 2) / fullChannel);
        }
        pixel[3] = fullChannel;
    }
}

bool readJpegRows(jpeg_decompress_struct& jpeg, JpegReading& reading, std::string_view bytes,
                  Vec2 largest, std::optional<Shrinker>& shrinker, std::vector<std::uint8_t>& row) {
    if (setjmp(reading.jump)) return false;
    jpeg_create_decompress(&jpeg);
    jpeg.mem->max_memory_to_use = mostJpegMemory;
    jpeg.progress = &reading.progress;
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    const PixelSize natural(jpeg.image_width, jpeg.image_height);
    if (std::max(natural.x, natural.y) > longestSide) {
        reading.why =
            fmt::format("{} x {} is over {} on a side", natural.x, natural.y, longestSide);
        return false;
    }
    const bool inks = jpeg.jpeg_color_space == JCS_CMYK || jpeg.jpeg_color_space == JCS_YCCK;
    if (!inks && jpeg.jpeg_color_space != JCS_GRAYSCALE && jpeg.jpeg_color_space != JCS_YCbCr &&
        jpeg.jpeg_color_space != JCS_RGB) {
        reading.why = fmt::format("{} colour channels of no known kind", jpeg.num_components);
        return false;
    }
    const PixelSize wanted = fitted(natural, largest);
    // The decoder itself can shrink by halves, more cheaply than anything after it.
    jpeg.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg.scale_num = 1;
    jpeg.scale_denom = 1;
    while (jpeg.scale_denom < mostJpegReduction &&
           glm::all(glm::greaterThanEqual(natural / int(2 * jpeg.scale_denom), wanted))) {
        jpeg.scale_denom *= 2;
    }
    jpeg_start_decompress(&jpeg);
    if (jpeg.output_components != channels) {
        reading.why = "unexpected colour channels";
        return false;
    }
    const int width = static_cast<int>(jpeg.output_width);
    row.resize(std::size_t(width) * channels);
    shrinker.emplace(PixelSize(width, jpeg.output_height), wanted);
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW rows[]{row.data()};
        jpeg_read_scanlines(&jpeg, rows, 1);
        if (inks) inkToLight(row.data(), width, jpeg.saw_Adobe_marker);
        shrinker->add(row.data());
    }
    jpeg_finish_decompress(&jpeg);
    return true;
}

std::optional<Bitmap> streamJpeg(std::string_view bytes, Vec2 largest,
                                 const std::stop_token& abandon, Refusal& why) {
    jpeg_decompress_struct jpeg{};
    JpegReading reading{};
    reading.abandon = abandon;
    jpeg.err = jpeg_std_error(&reading.errors);
    // Before the decoder is made, which may fail already; making it keeps both.
    jpeg.client_data = &reading;
    reading.errors.error_exit = failJpeg;
    reading.errors.emit_message = warnJpeg;
    reading.progress.progress_monitor = watchJpeg;
    std::optional<Shrinker> shrinker;
    std::vector<std::uint8_t> row;
    const bool read = readJpegRows(jpeg, reading, bytes, largest, shrinker, row);
    jpeg_destroy_decompress(&jpeg);
    why = std::move(reading.why);
    return read ? shrinker->result() : std::nullopt;
}

std::optional<Bitmap> decodeEither(std::string_view bytes, Vec2 largest,
                                   const std::stop_token& abandon, Refusal& why) {
    if (bytes.starts_with("\x89PNG"sv)) return streamPng(bytes, largest, abandon, why);
    if (bytes.starts_with("\xff\xd8"sv)) return streamJpeg(bytes, largest, abandon, why);
    why = "neither a PNG nor a JPEG";
    return std::nullopt;
}

} // namespace

std::shared_ptr<const PictureSource> decodeDownload(std::string_view bytes, Vec2 largest,
                                                    const std::stop_token& abandon) {
    Refusal why;
    std::optional<Bitmap> bitmap = decodeEither(bytes, largest, abandon, why);
    if (!bitmap) {
        Log::warning("Refused a downloaded picture of {} bytes: {}", bytes.size(),
                     why.empty() ? "it could not be read" : why);
        return nullptr;
    }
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
