/// The shapes of screen that layouts are made for. `GameTimeManager::device` holds the current one.
#pragma once

#include <span>
#include <string_view>

namespace skillet {

enum class DeviceClass {
    unknown,     ///< until the first camera has had its first frame
    ipad,        ///< 4:3
    iphone,      ///< 16:9, and whatever fits no other class
    iphoneX,     ///< 20:9 and wider
    iphoneLarge, ///< 18:9
    iponexLarge, ///< 19:9
};

std::span<const std::string_view> enumNames(DeviceClass);

constexpr bool isTablet(DeviceClass device) {
    return device == DeviceClass::ipad;
}

/// For a screen of that many pixels.
DeviceClass deviceClassOf(int width, int height);

} // namespace skillet
