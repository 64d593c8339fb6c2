/// Small pictures written in the test, to serve as downloads: honest ones from the libraries'
/// own encoders, and damaged or hostile ones put together a segment at a time.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace skillet::pictures {

using Colour = std::array<std::uint8_t, 4>;

struct JpegOptions {
    int width = 64;
    int height = 64;
    /// Red, green and blue; or cyan, magenta, yellow and black when `inks` is set.
    Colour colour{0, 160, 0, 0};
    bool inks = false;
    /// Adobe's programs store inks inverted, and mark their files so.
    bool adobe = true;
    bool progressive = false;
};

/// All of one colour.
std::string jpeg(const JpegOptions& options);
/// All of one colour, in seven passes over the image.
std::string interlacedPng(int width, int height, Colour rgba);

/// A marker with its length and what follows it.
std::string segment(std::uint8_t marker, const std::string& payload);
/// A frame header of one component, or of `components` each at full size.
std::string frame(std::uint8_t marker, int width, int height, int components = 1);

/// A grey progressive image whose pixels are all mid-grey: its first scan gives each block a
/// colour, and each later scan adds nothing to any of them. Complete and valid however many scans
/// there are.
std::string emptyScans(int side, int scans);

} // namespace skillet::pictures
