/*
 * Checks the device class for a range of screen sizes, and that a tablet's taller view grows
 * upwards from the same bottom edge.
 */
#include "core/CameraController.h"
#include "core/GameTimeManager.h"
#include "support/GameTest.h"

namespace skillet {
namespace {

using CameraControllerTest = GameTest;

TEST(DeviceClass, FollowsTheScreensRatio) {
    // 2100 by 1080 has a ratio of 1.94 and is still "iphone", while 2160 by 1080 is exactly 2 and
    // already "iphoneLarge".
    const std::tuple<int, int, std::string_view> screens[] = {
        {2048, 1536, "ipad"},        {1026, 768, "ipad"},         {2732, 2048, "iphone"},
        {1334, 750, "iphone"},       {2100, 1080, "iphone"},      {2160, 1080, "iphoneLarge"},
        {2960, 1440, "iphoneLarge"}, {2436, 1125, "iponexLarge"}, {2400, 1080, "iphoneX"},
    };
    for (const auto& [width, height, name] : screens) {
        EXPECT_EQ(nameOf(deviceClassOf(width, height)), name) << width << " x " << height;
    }
}

TEST_F(CameraControllerTest, ATabletSeesMoreAboveTheSameBottomEdge) {
    launch();
    // Copied before the second launch changes the screen.
    const Rect phone = Screen::visibleWorld();
    EXPECT_FALSE(GameTimeManager::isTablet());
    launch({.size = {1024, 768}});
    const Rect tablet = Screen::visibleWorld();
    EXPECT_TRUE(GameTimeManager::isTablet());
    EXPECT_NEAR(tablet.min.y, phone.min.y, 0.1f);
    EXPECT_GT(tablet.max.y, phone.max.y + 2);
}

} // namespace
} // namespace skillet
