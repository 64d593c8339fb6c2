/// The `gallery` playtest: plays the tours of tours.txt at three screen sizes and keeps a picture
/// of each screen on the way. It also presses every button of those screens and listens for it.
#pragma once

#include <string>

namespace skillet {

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
