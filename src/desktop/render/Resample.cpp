#include "desktop/render/Resample.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace skillet {
namespace {

using namespace pixels;

struct Tap {
    int index;
    unsigned weight;
};
/// For each pixel along one axis of the result, the source pixels that make it up.
using Filter = std::vector<std::vector<Tap>>;

/// The average of the source between two positions, with weights that add up exactly.
std::vector<Tap> average(float from, float to) {
    std::vector<Tap> taps;
    unsigned given = 0;
    for (int index = static_cast<int>(from); given < pixels::fullWeight; ++index) {
        const unsigned upToHere = pixels::weightOf((index + 1 - from) / (to - from));
        if (upToHere > given) taps.push_back({index, upToHere - given});
        given = upToHere;
    }
    return taps;
}

void addSlice(Filter& filter, float begin, float end, int length) {
    const float step = (end - begin) / std::max(length, 1);
    const float reach = std::max(step, 1.f) / 2;
    for (int i = 0; i < length; ++i) {
        const float centre = begin + (i + 0.5f) * step;
        filter.push_back(average(std::max(centre - reach, begin), std::min(centre + reach, end)));
    }
}

std::array<int, 4> cuts(int length, int first, int last) {
    if (first + last <= length) return {0, first, length - last, length};
    const int middle = length * first / (first + last);
    return {0, middle, middle, length};
}

Filter makeFilter(const std::array<int, 4>& source, const std::array<int, 4>& target) {
    Filter filter;
    for (std::size_t slice = 0; slice + 1 < source.size(); ++slice) {
        // A slice without pixels of its own borrows the nearest one.
        const int begin = std::min(source[slice], source.back() - 1);
        const int end = std::max(source[slice + 1], begin + 1);
        addSlice(filter, begin, end, target[slice + 1] - target[slice]);
    }
    return filter;
}

/// A single tap has the full weight, and so gives its pixel unchanged.
bool copies(const std::vector<Tap>& taps) {
    return taps.size() == 1;
}

Pixel combine(const std::vector<Tap>& taps, const Pixel* line) {
    if (copies(taps)) return line[taps.front().index];
    Pixel blueRed = 0;
    Pixel greenAlpha = 0;
    for (const Tap& tap : taps) {
        const Pixel pixel = line[tap.index];
        blueRed += (pixel & pixels::evenChannels) * tap.weight;
        greenAlpha += (pixel >> 8 & pixels::evenChannels) * tap.weight;
    }
    return (blueRed >> 8 & pixels::evenChannels) | (greenAlpha & ~pixels::evenChannels);
}

} // namespace

Bitmap resample(const Bitmap& source, PixelSize size, Borders from, Borders to) {
    const auto filterAlong = [&](int axis) {
        return makeFilter(cuts(source.size()[axis], from.first[axis], from.last[axis]),
                          cuts(size[axis], to.first[axis], to.last[axis]));
    };
    const Filter columns = filterAlong(0);
    const Filter rows = filterAlong(1);

    Bitmap widened({size.x, source.size().y});
    for (int y = 0; y < source.size().y; ++y) {
        for (int x = 0; x < size.x; ++x) widened.row(y)[x] = combine(columns[x], source.row(y));
    }
    // Down the columns four pixels at a time, with the sums of `combine`.
    Bitmap result(size);
    for (int y = 0; y < size.y; ++y) {
        const auto mix = [&](int x) {
            Quad blueRed{};
            Quad greenAlpha{};
            for (const Tap& tap : rows[y]) {
                const Quad quad = load(widened.row(tap.index) + x);
                blueRed += (quad & evenChannels) * tap.weight;
                greenAlpha += (quad >> 8 & evenChannels) * tap.weight;
            }
            return (blueRed >> 8 & evenChannels) | (greenAlpha & ~evenChannels);
        };
        Pixel* row = result.row(y);
        if (copies(rows[y])) {
            std::copy_n(widened.row(rows[y].front().index), size.x, row);
            continue;
        }
        int x = 0;
        for (; x + quadSize <= size.x; x += quadSize) store(row + x, mix(x));
        // Reading a whole quad at the end of a row stays within the bitmap's margins.
        if (x < size.x) {
            const Quad rest = mix(x);
            for (int i = 0; x + i < size.x; ++i) row[x + i] = rest[i];
        }
    }
    return result;
}

} // namespace skillet
