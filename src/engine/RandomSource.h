/// A small generator that gives the same numbers for the same seed with every compiler and library.
#pragma once

#include <cstdint>

namespace skillet {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : state_(seed) {}

    /// SplitMix64.
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }
    /// From `low` up to but not including `high`; `low` when the range is empty.
    int range(int low, int high) {
        return high <= low ? low : low + static_cast<int>(next() % (high - low));
    }
    float range(float low, float high) {
        constexpr int floatBits = 24;
        const auto fraction = static_cast<float>(next() >> (64 - floatBits)) / (1 << floatBits);
        return low + (high - low) * fraction;
    }

private:
    std::uint64_t state_;
};

} // namespace skillet
