#include "desktop/render/DownloadDecoder.h"
#include "support/PictureFiles.h"
#include "support/Warnings.h"

#include <gmock/gmock.h>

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

} // namespace
} // namespace skillet
