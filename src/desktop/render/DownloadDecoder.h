/// Turns downloaded PNG and JPEG bytes into pixels of the size at which they are shown. An image is
/// read a row at a time and shrunk as it comes, so that a large one that comes from top to bottom
/// never exists in full: one of 4096 x 4096 shown at 400 x 400 takes under 3 MiB at its peak. One
/// that comes in passes over the whole of it does: a PNG in passes is held whole until its last
/// pass, 64 MiB at 4096 x 4096, and a progressive JPEG holds all its coefficients, within its
/// limit of 64 MiB. The libraries that read the files judge them: a picture over 4096 pixels on a
/// side, one that needs too much memory or too many passes, and one that is damaged or cut short
/// are refused, and the log says why. Of a PNG only the chunks that change what is drawn are read;
/// the others are skipped, their checksums checked.
#pragma once

#include "desktop/render/Bitmap.h"
#include "platform/Display.h"

#include <stop_token>

namespace skillet {

/// What a download keeps once decoded.
struct DecodedBitmap : DecodedPixels {
    explicit DecodedBitmap(SharedBitmap bitmap) : bitmap(std::move(bitmap)) {}
    SharedBitmap bitmap;
};

/// See `Display::decode`, for which this is the work that a worker does. Once `abandon` is asked,
/// the decoding stops at the next piece that it reads, or within a row or two, and comes to
/// nothing.
std::shared_ptr<const PictureSource> decodeDownload(std::string_view bytes, Vec2 largest,
                                                    const std::stop_token& abandon = {});

} // namespace skillet
