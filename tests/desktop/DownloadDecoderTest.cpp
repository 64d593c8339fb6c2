#include "desktop/render/DownloadDecoder.h"
#include "support/PictureFiles.h"
#include "support/Warnings.h"

#include <gmock/gmock.h>

#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

namespace skillet {
namespace {

TEST(DownloadDecoderTest, QuittingAbandonsAPngWhereverItsReadingIs) {
    using namespace pictures;
    const Warnings warnings;
    const std::string green{0, '\xa0', 0};
    std::string row;
    for (int x = 0; x < 64; ++x) row += green;
    // Each would be refused for something else, before its first row.
    const std::string text = png({.row = row, .before = chunk("tEXt", std::string(4000, 'a'))});
    std::string badHeader = png({.row = row});
    badHeader[24] = 7; // the depth
    std::stop_source quitting;
    quitting.request_stop();
    for (const std::string& file : {text.substr(0, 2000), badHeader}) {
        EXPECT_EQ(decodeDownload(file, {64, 48}, quitting.get_token()), nullptr);
        ASSERT_FALSE(warnings.lines().empty());
        EXPECT_THAT(warnings.lines().back(), ::testing::EndsWith(": abandoned"));
    }
}

/// Leaves the process no room to grow, and only a few small blocks of memory free, fewer than a
/// decoder of JPEG needs to be made but enough to say why it failed.
void exhaustMemory() {
    std::vector<void*> spare;
    std::vector<void*> between;
    for (int time = 0; time < 8; ++time) {
        for (std::size_t size = 16; size <= 120; size += 8) {
            spare.push_back(std::malloc(size));
            // Kept, so that the spare blocks never join into one large enough for the decoder.
            between.push_back(std::malloc(1));
        }
    }
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    limit.rlim_cur = static_cast<rlim_t>(pages * sysconf(_SC_PAGESIZE));
    setrlimit(RLIMIT_AS, &limit);
    // Kept where the compiler must assume that it is read, so that no allocation is left out.
    void* volatile taken = nullptr;
    for (std::size_t size = 1 << 20; size >= 1; size /= 2) {
        do {
            taken = std::malloc(size);
        } while (taken);
    }
    for (void* block : spare) std::free(block);
}

TEST(DownloadDecoderTest, AJpegDecoderThatCannotBeMadeIsRefusedAndSaysWhy) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer's allocator maps memory of its own, past any limit";
#endif
    const std::string file = pictures::jpeg({});
    const auto child = [&] {
        const Warnings warnings;
        exhaustMemory();
        const bool refused = decodeDownload(file, {64, 64}) == nullptr;
        const bool said = !warnings.lines().empty() &&
                          warnings.lines().back().ends_with("it needs more than 64 MiB");
        _exit(refused && said ? 0 : 1);
    };
    EXPECT_EXIT(child(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace skillet
