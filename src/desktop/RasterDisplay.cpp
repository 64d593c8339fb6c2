#include "desktop/RasterDisplay.h"

#include "desktop/render/Compositor.h"
#include "desktop/render/DownloadDecoder.h"
#include "desktop/render/PictureCodec.h"
#include "desktop/render/Renderer.h"
#include "desktop/render/Surface.h"
#include "platform/Log.h"

#include <SDL_image.h>

namespace skillet {

RasterDisplay::RasterDisplay() = default;
RasterDisplay::~RasterDisplay() {
    abandon_.request_stop();
}

Renderer& RasterDisplay::renderer() {
    if (!renderer_) renderer_ = std::make_unique<Renderer>();
    return *renderer_;
}

bool RasterDisplay::capture(const DrawList& frame, const std::string& file) {
    const PixelSize extent(size());
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormat(0, extent.x, extent.y, 0, SDL_PIXELFORMAT_ARGB8888));
    if (surface) {
        const SpriteList sprites = renderer().render(frame, extent, Renderer::Mode::Exact);
        Compositor().paint(sprites, {rowOf<Pixel>(*surface, 0), extent, extent.x});
        // Closing flushes the last bytes, so only its answer tells whether the whole file was
        // written.
        SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "wb");
        const bool encoded = stream && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
        if (stream && SDL_RWclose(stream) == 0 && encoded) return true;
    }
    Log::error("Cannot write the picture {}: {}", file, SDL_GetError());
    return false;
}

void RasterDisplay::prepare(const DrawList& upcoming) {
    if (wantsFrames()) renderer().prepare(upcoming);
}

bool RasterDisplay::isPreparing() const {
    return wantsFrames() && renderer_ && renderer_->isPreparing();
}

void RasterDisplay::releaseUnused() {
    if (renderer_) renderer_->releaseUnused();
}

Vec2 RasterDisplay::measure(std::string_view text, const TextStyle& style, float width) {
    return renderer().measure(text, style, width);
}

PendingPicture RasterDisplay::decode(std::string bytes, Vec2 largest) {
    using Decoding = std::packaged_task<std::shared_ptr<const PictureSource>()>;
    const auto decoding = std::make_shared<Decoding>(
        [bytes = std::move(bytes), largest, abandon = abandon_.get_token()] {
            return decodeDownload(bytes, largest, abandon);
        });
    PendingPicture picture = decoding->get_future().share();
    decoders_.add([decoding] { (*decoding)(); });
    return picture;
}

} // namespace skillet
