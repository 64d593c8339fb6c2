/// A block of pixels inside a transparent margin one pixel wide, so that filtering needs no edge
/// cases and turned edges come out smooth. Once sealed it never changes, and knows which part of
/// each row is empty and which is opaque.
#pragma once

#include "desktop/render/Pixel.h"

#include <memory>
#include <vector>

namespace skillet {

using PixelSize = glm::ivec2;

class Bitmap;
using SharedBitmap = std::shared_ptr<const Bitmap>;

namespace largePages {
void* take(std::size_t bytes);
void give(void* held, std::size_t bytes);
} // namespace largePages

/// Rasters are large and made often. Those of a few megabytes or more are laid in pages of 2 MiB
/// where the system allows it, which it makes ready several times faster than as many small ones.
template <class T> struct LargePages {
    using value_type = T;

    LargePages() = default;
    template <class Other> explicit LargePages(const LargePages<Other>& /*unused*/) {}

    T* allocate(std::size_t count) { return static_cast<T*>(largePages::take(count * sizeof(T))); }
    void deallocate(T* held, std::size_t count) { largePages::give(held, count * sizeof(T)); }
    friend bool operator==(const LargePages&, const LargePages&) { return true; }
};

class Bitmap {
public:
    static constexpr int margin = 1;

    /// Columns from `begin` up to, but without, `end`.
    struct Span {
        int begin = 0;
        int end = 0;
    };
    struct RowSpans {
        Span visible;
        Span opaque; ///< the longest run, within `visible`
    };

    explicit Bitmap(PixelSize size);
    static SharedBitmap seal(Bitmap bitmap);
    /// The largest size of the same proportions that is reasonable to hold in memory.
    static PixelSize limited(Vec2 size);

    PixelSize size() const { return size_; }
    int stride() const { return size_.x + 2 * margin; }
    std::size_t bytes() const { return pixels_.size() * sizeof(Pixel); }
    Pixel* row(int y) { return pixels_.data() + offsetOf(y); }
    const Pixel* row(int y) const { return pixels_.data() + offsetOf(y); }

    /// Differs between all sealed bitmaps of a process.
    std::uint64_t id() const { return id_; }
    const RowSpans& spans(int y) const { return spans_[y]; }
    /// The rectangle around everything that is not transparent.
    const Rect& ink() const { return ink_; }

private:
    std::ptrdiff_t offsetOf(int y) const { return std::ptrdiff_t{y + margin} * stride() + margin; }

    PixelSize size_;
    std::vector<Pixel, LargePages<Pixel>> pixels_;
    std::vector<RowSpans> spans_;
    Rect ink_;
    std::uint64_t id_ = 0;
};

} // namespace skillet
