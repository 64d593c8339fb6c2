/*
 * Keeps a list of rasters for each picture file, each a shared future that a worker thread fills.
 * Preparing or requesting a size makes its entry and queues the job, find picks the best entry to
 * show, and trimming drops idle ones. The frame and preparation numbers stamped on an entry decide
 * whether it is idle.
 */
#include "desktop/render/PictureCache.h"

#include "desktop/render/PictureCodec.h"

#include <malloc.h>

#include <cmath>
#include <utility>

namespace skillet {
namespace {

constexpr unsigned mostWorkers = 3;
constexpr std::size_t idleBudgetBytes = 40 << 20;
constexpr int smallestMappedBytes = 256 << 10;
constexpr long framesBetweenTrims = 8;

/// How badly a raster stands in for another size. Enlarging shows more than shrinking.
float mismatch(PixelSize have, PixelSize want) {
    // For a wanted 100 by 100, a 50 by 50 raster scores 4 and a 200 by 200 one scores 2, so the
    // larger wins.
    const auto along = [&](int axis) {
        const float doublings = std::log2(static_cast<float>(want[axis]) / have[axis]);
        return doublings > 0 ? 2 * doublings : -doublings;
    };
    return along(0) + along(1);
}

} // namespace

PictureCache::PictureCache() : frameWorkers_(mostWorkers), preparationWorkers_(mostWorkers) {
    prepareCodecs();
    // Left to itself the allocator raises this limit, and then keeps the pages of freed rasters.
    mallopt(M_MMAP_THRESHOLD, smallestMappedBytes);
}

bool PictureCache::Raster::isReady() const {
    return bitmap.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

void PictureCache::beginFrame() {
    // Trimming comes before the count moves on, while the rasters of the last frame still carry
    // the current number and so are not idle.
    if (frame_ % framesBetweenTrims == 0) trim(idleBudgetBytes);
    ++frame_;
}

void PictureCache::prepare(const PictureSource& picture, PixelSize size) {
    Raster& raster = entryFor(picture, size);
    // The job stays in the entry, so that a frame can still hand it to its own workers; whichever
    // pool begins first does the work.
    if (raster.job && raster.preparation < 0) preparationWorkers_.add(raster.job);
    raster.preparation = preparation_;
}

void PictureCache::request(const PictureSource& picture, PixelSize size, bool lasting) {
    if (!lasting && std::ranges::any_of(rasters_[picture.file], &Raster::isReady)) return;
    Raster& raster = entryFor(picture, size);
    if (raster.job) frameWorkers_.add(std::exchange(raster.job, {}));
    raster.frame = frame_;
}

PictureCache::Raster& PictureCache::entryFor(const PictureSource& picture, PixelSize size) {
    std::vector<Raster>& sizes = rasters_[picture.file];
    const auto found = std::ranges::find(sizes, size, &Raster::size);
    if (found != sizes.end()) return *found;

    struct Work {
        std::promise<SharedBitmap> result;
        std::atomic_flag begun;
    };
    const auto work = std::make_shared<Work>();
    // Counted as soon as the entry exists, so callers must queue its job: otherwise isBusy would
    // stay true and a find without a deadline would never return.
    ++unfinished_;
    const auto job = [this, work, picture, size] {
        if (work->begun.test_and_set()) return;
        work->result.set_value(rasterise(picture, size));
        --unfinished_;
    };
    return sizes.emplace_back(Raster{size, work->result.get_future().share(), job});
}

SharedBitmap PictureCache::find(const PictureSource& picture, PixelSize size, Deadline deadline) {
    std::vector<Raster>& sizes = rasters_[picture.file];
    const auto best = std::ranges::min_element(sizes, {}, [&](const Raster& raster) {
        // False sorts before true, so with a deadline a ready raster beats a closer unfinished
        // one.
        return std::pair{deadline && !raster.isReady(), mismatch(raster.size, size)};
    });
    if (best == sizes.end()) return nullptr;
    best->frame = frame_;
    if (deadline && best->bitmap.wait_until(*deadline) != std::future_status::ready) return nullptr;
    return best->bitmap.get();
}

bool PictureCache::isIdle(const Raster& raster) const {
    return raster.frame != frame_ && raster.preparation != preparation_;
}

void PictureCache::trim(std::size_t idleBytes) {
    std::vector<std::pair<long, std::size_t>> idle;
    for (const auto& [file, sizes] : rasters_) {
        for (const Raster& raster : sizes) {
            if (isIdle(raster)) idle.emplace_back(raster.frame, raster.bytes());
        }
    }
    // Newest first; the entry that breaks the budget goes, with all idle ones of its frame or
    // older. Given 30 MB from frame 9, then 15 and 1 MB from frame 7, a budget of 40 breaks at the
    // 15, and both of frame 7 go.
    std::ranges::sort(idle, std::greater{});
    std::size_t kept = 0;
    const auto newestToGo = std::ranges::find_if(
        idle, [&](const auto& entry) { return (kept += entry.second) > idleBytes; });
    if (newestToGo == idle.end()) return;

    for (auto& [file, sizes] : rasters_) {
        std::erase_if(sizes, [&](const Raster& raster) {
            return isIdle(raster) && raster.frame <= newestToGo->first;
        });
    }
    std::erase_if(rasters_, [](const auto& entry) { return entry.second.empty(); });
}

} // namespace skillet
