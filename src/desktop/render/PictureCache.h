/// The rasters of every picture, in the sizes that were asked for. They are made on worker threads;
/// the cache itself belongs to the thread that draws. What the current frame and the last
/// preparation use always stays, and the rest is dropped oldest first beyond a budget.
#pragma once

#include "desktop/WorkerPool.h"
#include "desktop/render/Bitmap.h"
#include "platform/Display.h"

#include <chrono>
#include <future>
#include <unordered_map>

namespace skillet {

class PictureCache {
public:
    using Deadline = std::optional<std::chrono::steady_clock::time_point>;

    PictureCache();

    /// Ends the last frame and keeps the cache within its budget.
    void beginFrame();
    void beginPreparation() { ++preparation_; }
    void prepare(const PictureSource& picture, PixelSize size);
    /// Orders a raster for this frame. A size that may be fleeting is ordered only for a picture
    /// that has no raster at all.
    void request(const PictureSource& picture, PixelSize size, bool lasting);
    /// The raster of that size or, while it is not ready, the closest one that is. With nothing to
    /// show it waits until the deadline and then gives null. Without a deadline it waits for
    /// everything that was ordered, so that the answer does not depend on timing.
    SharedBitmap find(const PictureSource& picture, PixelSize size, Deadline deadline);

    bool isBusy() const { return unfinished_ > 0; }
    void releaseUnused() { trim(0); }

private:
    struct Raster {
        PixelSize size;
        std::shared_future<SharedBitmap> bitmap;
        /// Makes the bitmap, unless another worker has begun to. Empty once a frame has asked.
        std::function<void()> job;
        long frame = -1;
        long preparation = -1;

        bool isReady() const;
        std::size_t bytes() const { return sizeof(Pixel) * size.x * size.y; }
    };

    Raster& entryFor(const PictureSource& picture, PixelSize size);
    bool isIdle(const Raster& raster) const;
    void trim(std::size_t idleBytes);

    std::unordered_map<std::string, std::vector<Raster>> rasters_;
    long frame_ = 0;
    long preparation_ = 0;
    std::atomic<int> unfinished_ = 0;
    // Apart, so that a frame never waits behind the pictures of the next scene.
    WorkerPool frameWorkers_;
    WorkerPool preparationWorkers_;
};

} // namespace skillet
