/// Arithmetic on pixels, four at a time. A pixel is 0xAARRGGBB with premultiplied alpha, which is
/// why filtering never drags a dark fringe out of transparent neighbours.
#pragma once

#include "platform/Geometry.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace skillet {

using Pixel = std::uint32_t;

namespace pixels {

constexpr Pixel white = 0xffffffff;
constexpr Pixel opaque = 0xff000000;
constexpr Pixel evenChannels = 0x00ff00ff;
/// Weights run from 0 to this, so that dividing is a shift.
constexpr unsigned fullWeight = 256;

inline unsigned alphaOf(Pixel pixel) {
    return pixel >> 24;
}

inline unsigned weightOf(float fraction) {
    return static_cast<unsigned>(std::clamp(fraction, 0.f, 1.f) * fullWeight + 0.5f);
}

inline unsigned weightOfByte(unsigned byte) {
    return byte + (byte >> 7);
}

inline Pixel scaled(Pixel pixel, unsigned weight) {
    return ((pixel & evenChannels) * weight >> 8 & evenChannels) |
           ((pixel >> 8 & evenChannels) * weight & ~evenChannels);
}

inline Pixel over(Pixel top, Pixel bottom) {
    return top + scaled(bottom, fullWeight - alphaOf(top));
}

inline Pixel of(Color color) {
    const float alpha = std::clamp(color.a, 0.f, 1.f);
    const auto byte = [&](float channel) {
        return static_cast<Pixel>(std::clamp(channel, 0.f, 1.f) * alpha * 255 + 0.5f);
    };
    return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

// The compiler turns these into the vector instructions of whichever processor it builds for.
constexpr int quadSize = 4;
using Quad [[gnu::vector_size(16)]] = std::uint32_t;
using Halves [[gnu::vector_size(16)]] = std::uint16_t;

inline Quad load(const Pixel* from) {
    Quad quad;
    std::memcpy(&quad, from, sizeof quad);
    return quad;
}

inline void store(Pixel* to, Quad quad) {
    std::memcpy(to, &quad, sizeof quad);
}
inline Halves halves(Quad quad) {
    return reinterpret_cast<Halves>(quad);
}
inline Quad joined(Halves parts) {
    return reinterpret_cast<Quad>(parts);
}
/// One weight per pixel, repeated for both of its halves.
inline Halves spread(Quad weights) {
    return halves(weights | weights << 16);
}

inline Quad scaled(Quad quad, Halves blueRed, Halves greenAlpha) {
    const Halves parts = halves(quad);
    return joined((parts & 0xff) * blueRed >> 8 | ((parts >> 8) * greenAlpha & 0xff00));
}

inline Quad over(Quad top, Quad bottom) {
    const Halves rest = spread(fullWeight - (top >> 24));
    return top + scaled(bottom, rest, rest);
}

inline Quad mixed(Quad from, Quad to, Halves weight) {
    const Halves rest = static_cast<std::uint16_t>(fullWeight) - weight;
    const Halves a = halves(from);
    const Halves b = halves(to);
    return joined(((a & 0xff) * rest + (b & 0xff) * weight) >> 8 |
                  (((a >> 8) * rest + (b >> 8) * weight) & 0xff00));
}

} // namespace pixels
} // namespace skillet
