/// The `gallery` playtest: plays the tours of tours.txt at three screen sizes and keeps a picture
/// of each screen on the way. It also presses every button of those screens and listens for it.
#pragma once

#include "platform/Geometry.h"

#include <string>
#include <string_view>

namespace skillet {

struct GalleryDevice {
    std::string_view name;
    Vec2 size;
};

/// The screens that the gallery takes its pictures on.
inline constexpr GalleryDevice galleryDevices[] = {
    {"phone", {1334, 750}}, {"wide", {1600, 720}}, {"tablet", {1024, 768}}};

struct GalleryOptions {
    std::string folder;
    /// Only the tours whose name contains this.
    std::string tour;
    /// Only "phone", "wide" or "tablet".
    std::string device;
};

/// Prints the report; true when every tour came to its end and no button was silent.
bool makeGallery(const std::string& contentFolder, const GalleryOptions& options);

} // namespace skillet
