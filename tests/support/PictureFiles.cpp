/*
 * Builds JPEG and PNG files in memory as byte strings, in two ways. One way hands a single
 * repeated row of colour to libjpeg or libpng and returns what the encoder wrote. The other joins
 * the format's pieces by hand, with segment, frame and Bits for JPEG and chunk for PNG, so that a
 * test can choose each field, leave pieces out or spoil one. Numbers wider than a byte go out with
 * the high byte first, as both formats require. The functions share no state.
 */
#include "support/PictureFiles.h"

#include <cstdlib>
#include <vector>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

namespace skillet::pictures {
namespace {

constexpr std::uint8_t startOfImage = 0xd8;
constexpr std::uint8_t endOfImage = 0xd9;
constexpr std::uint8_t quantisation = 0xdb;
constexpr std::uint8_t huffman = 0xc4;
constexpr std::uint8_t startOfScan = 0xda;
constexpr std::uint8_t progressiveFrame = 0xc2;
constexpr int blockSide = 8;
// The longest run of empty blocks that one code can state here: r stops at 14, and 2^14 plus the
// largest 14-bit number, 16383, is 32767.
constexpr int longestEndOfBands = 32767;

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16 & 0xff),
            static_cast<char>(value >> 8 & 0xff), static_cast<char>(value & 0xff)};
}

std::string marker(std::uint8_t which) {
    return {'\xff', static_cast<char>(which)};
}

/// The bits of a scan, with the zero byte after each 0xff that keeps it from reading as a marker.
class Bits {
public:
    // Appends the lowest `count` bits of `value`, highest first, so put(5, 3) adds 1, 0, 1. A
    // count of zero adds nothing, which a run of a single block relies on.
    void put(unsigned value, int count) {
        while (count-- > 0) {
            next_ = next_ << 1 | (value >> count & 1);
            if (++filled_ == 8) flush();
        }
    }
    // Fills the last byte with ones, as JPEG asks, and adds nothing when the bits already end on a
    // byte. The bytes are moved out, so this is the last call on the object.
    std::string finish() {
        while (filled_ != 0) put(1, 1);
        return std::move(bytes_);
    }

private:
    void flush() {
        bytes_ += static_cast<char>(next_);
        if (next_ == 0xff) bytes_ += '\0';
        // Starting each byte from zero keeps next_ within eight bits, which the comparison with
        // 0xff needs.
        next_ = 0;
        filled_ = 0;
    }
    std::string bytes_;
    unsigned next_ = 0;
    int filled_ = 0;
};

// The payload names one component, number 1, with Huffman tables 0, then the first and last
// coefficient of the band. The final zero asks for full precision in a single pass.
std::string scanHeader(int first, int last) {
    return segment(startOfScan,
                   std::string{1, 1, 0, static_cast<char>(first), static_cast<char>(last), 0});
}

} // namespace

std::string segment(std::uint8_t which, const std::string& payload) {
    // The length counts its own two bytes but not the marker: a payload of 65 bytes is stored as
    // 67. Two bytes hold no more than 65535, so a payload can have at most 65533.
    const std::size_t length = payload.size() + 2;
    return marker(which) + static_cast<char>(length >> 8) + static_cast<char>(length & 0xff) +
           payload;
}

// Height comes before width in the payload, after the 8 bits of each sample. A width of 300 is
// stored as the bytes 1 and 44.
std::string frame(std::uint8_t which, int width, int height, int components) {
    std::string payload{8,
                        static_cast<char>(height >> 8),
                        static_cast<char>(height & 0xff),
                        static_cast<char>(width >> 8),
                        static_cast<char>(width & 0xff),
                        static_cast<char>(components)};
    for (int component = 1; component <= components; ++component) {
        // The component's number, a sampling factor of one in both directions, and quantisation
        // table 0.
        payload += {static_cast<char>(component), 0x11, 0};
    }
    return segment(which, payload);
}

std::string emptyScans(int side, int scans) {
    // A partly covered block counts as a whole one: a side of 20 needs 3 blocks each way, 9 in
    // all.
    const int blocks = ((side + blockSide - 1) / blockSide) * ((side + blockSide - 1) / blockSide);
    std::string file = marker(startOfImage) + segment(quantisation, std::string(65, '\1'));
    // Two bytes of start marker, two of segment marker and two of length come before this byte.
    // The other 64 stay at 1, the quantisation steps.
    file[4 + 2] = 0; // the table's number and precision
    file += frame(progressiveFrame, side, side);
    // Colours: one code, a difference of nothing. Bands: a run of empty blocks, 2^r + r bits long,
    // for each r.
    std::string colours(17, '\0');
    // One code of one bit, whose symbol is the zero added after the counts.
    colours[1] = 1;
    colours += '\0';
    std::string bands(17, '\0');
    bands[0] = 0x10;
    // Fifteen codes of four bits, handed out in order, so the code for r is the number r itself.
    // The loop below can therefore write r directly instead of looking its code up.
    bands[4] = 15;
    for (int r = 0; r < 15; ++r) bands += static_cast<char>(r << 4);
    file += segment(huffman, colours + bands);

    Bits dc;
    for (int block = 0; block < blocks; ++block) dc.put(0, 1);
    file += scanHeader(0, 0) + dc.finish();
    Bits ac;
    // Nine blocks give r = 3, since 9 lies between 8 and 15. The code 0011 and the rest, 9 - 8 = 1
    // in three bits, make 0011001, and the closing one bit completes the byte 0x33.
    for (int left = blocks; left > 0;) {
        const int run = std::min(left, longestEndOfBands);
        int r = 0;
        while (run >> (r + 1) != 0) ++r;
        ac.put(r, 4);
        ac.put(run - (1 << r), r);
        left -= run;
    }
    const std::string emptyScan = scanHeader(1, 63) + ac.finish();
    // Starts at 1 because the colour scan already counts as one: three scans are that one and two
    // empty ones.
    for (int scan = 1; scan < scans; ++scan) file += emptyScan;
    return file + marker(endOfImage);
}

std::string jpeg(const JpegOptions& options) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates the memory itself and leaves it to the caller to free.
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = options.width;
    jpeg.image_height = options.height;
    jpeg.input_components = options.inks ? 4 : 3;
    jpeg.in_color_space = options.inks ? JCS_CMYK : JCS_RGB;
    // Derives its settings from in_color_space, so that has to be set first.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 100, TRUE);
    if (options.inks) {
        jpeg_set_colorspace(&jpeg, JCS_CMYK);
        // Choosing the colour space sets this flag too, so the option has to be applied
        // afterwards.
        jpeg.write_Adobe_marker = options.adobe ? TRUE : FALSE;
    }
    // The script of scans depends on the components and the colour space, so both must be settled
    // by now.
    if (options.progressive) jpeg_simple_progression(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<JSAMPLE> row;
    for (int x = 0; x < options.width; ++x) {
        // Takes three or four bytes of the colour, so the fourth is ignored unless inks are set.
        row.insert(row.end(), options.colour.begin(),
                   options.colour.begin() + jpeg.input_components);
    }
    while (jpeg.next_scanline < jpeg.image_height) {
        JSAMPROW rows[]{row.data()};
        jpeg_write_scanlines(&jpeg, rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // The buffer and size are final only once compression has finished. Destroying the compressor
    // does not free the buffer, hence the free below.
    std::string file(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return file;
}

std::string chunk(const std::string& type, const std::string& data) {
    std::string bytes = bigEndian(static_cast<std::uint32_t>(data.size())) + type + data;
    // The checksum covers the type and the data but not the length, so it skips the first four
    // bytes.
    const auto* typed = reinterpret_cast<const Bytef*>(bytes.data() + 4);
    return bytes + bigEndian(crc32(0, typed, static_cast<uInt>(bytes.size() - 4)));
}

std::string compressedText(bool international, const std::string& text) {
    // compress takes the room available in `size` and leaves the length used there, so the string
    // is cut to fit afterwards.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size,
             reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()));
    packed.resize(size);
    // The keyword, then for iTXt a flag, the method, an empty language and an empty translation.
    const std::string keyword("Comment\0", 8);
    if (international) return chunk("iTXt", keyword + std::string{1, 0, 0, 0} + packed);
    return chunk("zTXt", keyword + std::string(1, '\0') + packed);
}

std::string png(const PngOptions& options) {
    const std::string header = bigEndian(options.width) + bigEndian(options.height) +
                               std::string{static_cast<char>(options.depth),
                                           static_cast<char>(options.colourType), 0, 0, 0};
    std::string rows;
    // Each row begins with a filter byte, and zero means unfiltered. The row itself is used as
    // given, so its length has to suit the width, depth and colour type.
    for (int y = 0; y < options.height; ++y) rows += '\0' + options.row;
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size,
             reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()));
    packed.resize(size);
    // `before` follows the palette because a transparency chunk for a palette must come after it.
    // An `after` holding an empty string ends the file at the pixels, while an unset one gives the
    // usual end chunk.
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) +
           (options.palette.empty() ? "" : chunk("PLTE", options.palette)) + options.before +
           chunk("IDAT", packed) + options.after.value_or(chunk("IEND", ""));
}

// Needs the type's first occurrence in the file to be the chunk's own name. For IHDR the four
// bytes before it read 13, so the changed byte lies 4 + 13 = 17 past the name, the first of the
// checksum.
std::string withBadChecksum(std::string file, const std::string& type) {
    const std::size_t at = file.find(type);
    std::size_t length = 0;
    for (std::size_t byte = at - 4; byte < at; ++byte)
        length = length << 8 | std::uint8_t(file[byte]);
    file[at + 4 + length] ^= 1;
    return file;
}

std::string interlacedPng(int width, int height, Colour rgba) {
    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &file,
        [](png_structp to, png_bytep bytes, std::size_t length) {
            static_cast<std::string*>(png_get_io_ptr(to))
                ->append(reinterpret_cast<const char*>(bytes), length);
        },
        nullptr);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_ADAM7,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_byte> row;
    for (int x = 0; x < width; ++x) row.insert(row.end(), rgba.begin(), rgba.end());
    // Every entry points to the same row. libpng keeps these pointers, not the pixels, so both
    // vectors must live until the image is written.
    std::vector<png_bytep> rows(height, row.data());
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

} // namespace skillet::pictures
