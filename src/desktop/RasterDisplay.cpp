/*
 * Draws frames into PNG files, measures text and decodes downloaded pictures, whatever becomes of
 * the frames on screen. Drawing and measuring share one renderer, made on first use; a capture
 * paints its sprites into a surface in memory, encodes that and then writes the file. Decoding
 * bypasses the renderer: it runs on the worker pool and answers through a shared future.
 */
#include "desktop/RasterDisplay.h"

#include "desktop/Files.h"
#include "desktop/render/Compositor.h"
#include "desktop/render/DownloadDecoder.h"
#include "desktop/render/PictureCodec.h"
#include "desktop/render/Renderer.h"
#include "desktop/render/Surface.h"
#include "platform/Log.h"

#include <SDL_image.h>
#include <fcntl.h>

namespace skillet {
namespace {

/// A stream that adds what is written to `bytes`, which must outlive it.
SDL_RWops* intoText(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
    // The stream only grows, so a real move fails with -1. Asking for the position still works:
    // after 300 written bytes, an offset of 0 from the current place or the end gives 300.
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        const auto size =
            static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
        return offset == 0 && whence != RW_SEEK_SET ? size : SDL_SetError("cannot seek");
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* from, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(from), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

} // namespace

// Defined here, where Renderer is a complete type, since the unique_ptr to it cannot be destroyed
// without one.
RasterDisplay::RasterDisplay() = default;
RasterDisplay::~RasterDisplay() {
    // This runs before the members are destroyed, so the request is made while the worker pool
    // still exists.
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
        std::string png;
        SDL_RWops* stream = intoText(png);
        // The last argument hands the stream over to be closed, which frees it but leaves the
        // string.
        const bool encoded = stream && IMG_SavePNG_RW(surface.get(), stream, 1) == 0;
        std::error_code why;
        // The file is opened, and so emptied, once the whole PNG is in memory: a failed encoding
        // leaves an older picture as it was.
        const Descriptor written =
            encoded ? openOwnFile(file, O_WRONLY | O_CREAT | O_TRUNC, &why) : Descriptor();
        if (written) why = writeAll(written.number(), png);
        if (written && !why) return true;
        // A system error is passed on as SDL's, so that the one log line below serves both kinds
        // of failure.
        if (why) SDL_SetError("%s", why.message().c_str());
    }
    Log::error("Cannot write the picture {}: {}", file, SDL_GetError());
    return false;
}

void RasterDisplay::prepare(const DrawList& upcoming) {
    if (wantsFrames()) renderer().prepare(upcoming);
}

// Asking never makes a renderer; without one the answer is false.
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
    // A packaged_task can be moved but not copied; behind a shared pointer, the job below can be
    // copied. The task owns the bytes and its stop token, and an exception from the decoding
    // reaches whoever reads the future.
    const auto decoding = std::make_shared<Decoding>(
        [bytes = std::move(bytes), largest, abandon = abandon_.get_token()] {
            return decodeDownload(bytes, largest, abandon);
        });
    PendingPicture picture = decoding->get_future().share();
    decoders_.add([decoding] { (*decoding)(); });
    return picture;
}

} // namespace skillet
