#include "core/DeviceClass.h"

namespace skillet {

std::span<const std::string_view> enumNames(DeviceClass) {
    static constexpr std::string_view names[] = {"unknown", "ipad",        "iphone",
                                                 "iphoneX", "iphoneLarge", "iponexLarge"};
    return names;
}

// The divisions of whole numbers truncate, which lets a screen be a few pixels off its ratio.
DeviceClass deviceClassOf(int width, int height) {
    if (width / 4 == height / 3) return DeviceClass::ipad;
    const int ninth = height / 9;
    if (width / 16 >= ninth && width / 16.9 <= ninth) return DeviceClass::iphone;
    if (width / 18 >= ninth && width / 18.9 <= ninth) return DeviceClass::iphoneLarge;
    if (width / 19 >= ninth && static_cast<float>(width) / 19.9f <= static_cast<float>(ninth))
        return DeviceClass::iponexLarge;
    return width / 20 < ninth ? DeviceClass::iphone : DeviceClass::iphoneX;
}

} // namespace skillet
