#include "desktop/render/Bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace skillet {
namespace {

// A raster of a few megabytes begins where a large page does, or the system cannot lay it in large
// pages; whatever its size, it comes transparent and can be filled to its last pixel.
TEST(Bitmap, LargeOnesBeginOnALargePageAndAllComeTransparent) {
    constexpr std::uintptr_t largePage = 2 << 20;
    for (const PixelSize size : {PixelSize{3, 2}, PixelSize{700, 700}, PixelSize{1679, 1010}}) {
        Bitmap bitmap(size);
        const auto first =
            reinterpret_cast<std::uintptr_t>(bitmap.row(-Bitmap::margin) - Bitmap::margin);
        if (bitmap.bytes() >= largePage) {
            EXPECT_EQ(first % largePage, 0U) << size.x;
        }
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                ASSERT_EQ(bitmap.row(y)[x], 0U);
                bitmap.row(y)[x] = pixels::white;
            }
        }
        const SharedBitmap sealed = Bitmap::seal(std::move(bitmap));
        EXPECT_EQ(sealed->ink(), (Rect{{0, 0}, Vec2(size)}));
    }
}

} // namespace
} // namespace skillet
