/*
 * Provides the memory for rasters and the facts that drawing relies on. A bitmap is made empty,
 * filled through its rows and then sealed, which scans each row once and hands the bitmap on as
 * shared and constant. Spans, ink and id mean something only after sealing.
 */
#include "desktop/render/Bitmap.h"

#include <sys/mman.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <new>

namespace skillet {
namespace {

constexpr float longestSide = 8190; // with its margin, a texture that every graphics card takes
constexpr float mostPixels = 16e6f;
/// Sizes are rounded up, so that pictures laid edge to edge leave no gap, but not for this little.
constexpr float roundingSlack = 0.05f;

// Takes the first of the longest runs. A row of clear, half, opaque, opaque, half, opaque, clear
// gives visible 1 to 6 and opaque 2 to 4; an empty row gives two empty spans.
Bitmap::RowSpans findSpans(const Pixel* row, int width) {
    Bitmap::Span visible{0, width};
    while (visible.end > 0 && row[visible.end - 1] == 0) --visible.end;
    while (visible.begin < visible.end && row[visible.begin] == 0) ++visible.begin;

    Bitmap::Span longest{visible.begin, visible.begin};
    for (int x = visible.begin; x < visible.end; ++x) {
        const int begin = x;
        while (x < visible.end && row[x] >= pixels::opaque) ++x;
        if (x - begin > longest.end - longest.begin) longest = {begin, x};
    }
    return {visible, longest};
}

constexpr std::size_t largePage = 2 << 20;
constexpr std::size_t smallPage = 4 << 10;

std::size_t roundedUp(std::size_t bytes, std::size_t unit) {
    return (bytes + unit - 1) / unit * unit;
}

} // namespace

void* largePages::take(std::size_t bytes) {
    if (bytes < largePage) return ::operator new(bytes);
    // Mapped one large page longer than needed, then cut to begin where a large page begins.
    const std::size_t kept = roundedUp(bytes, smallPage);
    void* const mapped =
        mmap(nullptr, kept + largePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    // A mapping that starts at 5 MiB loses 1 MiB in front, so that it begins at 6 MiB, and the
    // other spare 1 MiB behind.
    const std::size_t skipped = roundedUp(start, largePage) - start;
    char* const held = static_cast<char*>(mapped) + skipped;
    if (skipped > 0) munmap(mapped, skipped);
    munmap(held + kept, largePage - skipped);
    madvise(held, kept, MADV_HUGEPAGE);
    return held;
}

void largePages::give(void* held, std::size_t bytes) {
    // The count must be the one given to `take`, since it decides which way the memory goes back
    // and how much is unmapped.
    if (bytes < largePage) return ::operator delete(held);
    munmap(held, roundedUp(bytes, smallPage));
}

Bitmap::Bitmap(PixelSize size)
    : size_(size), pixels_(static_cast<std::size_t>(stride()) * (size.y + 2 * margin)) {}

SharedBitmap Bitmap::seal(Bitmap bitmap) {
    static std::atomic<std::uint64_t> lastId = 0;
    bitmap.id_ = ++lastId;
    // Starts inside out, so the first visible row sets both corners; a bitmap with nothing visible
    // keeps it that way.
    bitmap.ink_ = {Vec2(bitmap.size_), Vec2{0}};
    bitmap.spans_.reserve(bitmap.size_.y);
    for (int y = 0; y < bitmap.size_.y; ++y) {
        const Span visible =
            bitmap.spans_.emplace_back(findSpans(bitmap.row(y), bitmap.size_.x)).visible;
        if (visible.begin == visible.end) continue;
        bitmap.ink_.min = glm::min(bitmap.ink_.min, Vec2(visible.begin, y));
        bitmap.ink_.max = glm::max(bitmap.ink_.max, Vec2(visible.end, y + 1));
    }
    return std::make_shared<const Bitmap>(std::move(bitmap));
}

PixelSize Bitmap::limited(Vec2 size) {
    size = glm::max(size, 1.f);
    // 10000 by 5000 has too many pixels, so the factor is about 0.566 and the result 5657 by 2829.
    const float factor = std::min(
        {1.f, longestSide / std::max(size.x, size.y), std::sqrt(mostPixels / (size.x * size.y))});
    return glm::max(PixelSize(glm::ceil(size * factor - roundingSlack)), 1);
}

} // namespace skillet
