/*
 * Checks the length that an AudioClip reports against lengths worked out from the bytes. One test
 * goes through the shipped clips; the other joins pages and headers into small imitation Ogg
 * files, writes them to a scratch folder and loads them through Content. A length is a sample
 * count divided by a rate, and the two can lie far apart in the file.
 */
#include "app/Game.h"
#include "desktop/ScratchFolder.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/content/ContentError.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace skillet {
namespace {

// Copies the number as it lies in memory, so the result is little-endian only on a little-endian
// machine.
template <class Number> std::string littleEndian(Number number) {
    std::string bytes(sizeof number, '\0');
    std::memcpy(bytes.data(), &number, sizeof number);
    return bytes;
}

/// A page's capture pattern, version, kind and sample count, and then its body.
std::string page(std::int64_t samples, const std::string& body = std::string(20, 'p')) {
    return "OggS" + std::string(2, '\0') + littleEndian(samples) + body;
}

// The rate starts 12 bytes after the start of the body: 7 for the kind and name, 4 zeros and 1
// more.
std::string header(std::uint32_t rate) {
    return page(0, "\1vorbis" + std::string(4, '\0') + "\2" + littleEndian(rate));
}

/// The length as the whole file gives it: the rate in the first stream header, and the count of
/// the last page.
double wholeFileSeconds(const std::string& bytes) {
    // Neither search is checked for failure, so the bytes must hold both marks. The count lies 6
    // bytes into its page, after OggS and two more bytes.
    std::uint32_t rate = 0;
    std::int64_t samples = 0;
    std::memcpy(&rate, bytes.data() + bytes.find("\1vorbis") + 12, sizeof rate);
    std::memcpy(&samples, bytes.data() + bytes.rfind("OggS") + 6, sizeof samples);
    return static_cast<double>(samples) / rate;
}

TEST(AudioClip, EveryShippedClipIsAsLongAsItsWholeFileSays) {
    Content content(defaultContentFolder());
    int longer = 0;
    for (const std::string& path : content.list("audio", ".ogg")) {
        const std::string bytes = content.readFile("audio/" + path + ".ogg");
        longer += bytes.size() > 100'000;
        EXPECT_NEAR(content.get<AudioClip>(path)->seconds, wholeFileSeconds(bytes), 1e-4) << path;
    }
    EXPECT_GT(longer, 10) << "the long clips are those read in part";
}

// Each expected length is the last page's count over the rate, as in 24000 / 8000 = 3. Taking the
// earlier page(1) instead would give 1 / 8000.
TEST(AudioClip, TakesTheLastPageOfAnyLengthOfFile) {
    const std::string filler(100'000, 'x');
    const struct {
        const char* what;
        std::string bytes;
        double seconds;
    } cases[] = {
        {"short", header(44100) + page(22050), 0.5},
        {"long, with a page in the middle", header(8000) + filler + page(1) + filler + page(24000),
         3},
        {"long, with a last page of the largest size",
         header(8000) + filler + page(1) + page(16000, std::string(65'280, 'p')), 2},
        {"long, with more than a page of bytes after the last page",
         header(8000) + filler + page(8000) + filler, 1},
        {"with the stream header past the first page", page(0) + filler + header(1000) + page(500),
         0.5},
    };
    for (const auto& [what, bytes, seconds] : cases) {
        const ScratchFolder folder;
        std::filesystem::create_directory(folder / "audio");
        folder.write("audio/clip.ogg", bytes);
        Content content(folder.path());
        EXPECT_DOUBLE_EQ(content.get<AudioClip>("clip")->seconds, seconds) << what;
    }

    // These 200,000 bytes hold no page at all, so there is no length to give and the load must
    // throw.
    const ScratchFolder folder;
    std::filesystem::create_directory(folder / "audio");
    folder.write("audio/noise.ogg", filler + filler);
    Content content(folder.path());
    EXPECT_THROW(content.get<AudioClip>("noise"), ValueError);
}

} // namespace
} // namespace skillet
