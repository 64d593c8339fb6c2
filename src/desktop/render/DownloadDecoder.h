/// Turns downloaded PNG and JPEG bytes into pixels of the size at which they are shown. An image is
/// read a row at a time and shrunk as it comes, so that even a large one never exists in full.
#pragma once

#include "desktop/render/Bitmap.h"
#include "platform/Display.h"

namespace skillet {

/// What a download keeps once decoded.
struct DecodedBitmap : DecodedPixels {
    explicit DecodedBitmap(SharedBitmap bitmap) : bitmap(std::move(bitmap)) {}
    SharedBitmap bitmap;
};

/// See `Display::decode`, for which this is the work that a worker does.
std::shared_ptr<const PictureSource> decodeDownload(std::string_view bytes, Vec2 largest);

} // namespace skillet
