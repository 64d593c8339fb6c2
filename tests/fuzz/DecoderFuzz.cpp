// Feeds the picture decoder whatever the fuzzer makes of the sound pictures in its corpus. A PNG is
// read twice: as it comes, and with the checksum of every chunk made right, as a meddler would
// make it, so that changes inside the chunks reach the code that reads them.
#include "desktop/render/DownloadDecoder.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <zlib.h>

namespace {

using namespace std::string_view_literals;

constexpr std::size_t signatureBytes = 8;
/// Length, type, and the checksum after the data.
constexpr std::size_t chunkFrame = 12;

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

std::string withRightChecksums(std::string file) {
    for (std::size_t at = signatureBytes; at + chunkFrame <= file.size();) {
        const std::size_t length = bigEndian(file, at);
        if (length > file.size() - at - chunkFrame) break;
        const auto* typed = reinterpret_cast<const Bytef*>(file.data() + at + 4);
        std::uint32_t sum = crc32(0, typed, static_cast<uInt>(length + 4));
        for (std::size_t i = 0; i < 4; ++i, sum <<= 8) {
            file[at + 8 + length + i] = static_cast<char>(sum >> 24);
        }
        at += chunkFrame + length;
    }
    return file;
}

void decode(std::string_view bytes) {
    // Small enough that most of the corpus is shrunk, and some of it is not.
    const skillet::Vec2 largest(64, 48);
    const auto picture = skillet::decodeDownload(bytes, largest);
    if (picture && (picture->size.x > largest.x || picture->size.y > largest.y)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    decode(bytes);
    if (bytes.starts_with("\x89PNG"sv)) {
        const std::string mended = withRightChecksums(std::string(bytes));
        if (mended != bytes) decode(mended);
    }
    return 0;
}
