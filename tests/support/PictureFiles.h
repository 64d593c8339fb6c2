/// Small pictures written in the test, to serve as downloads: honest ones from the libraries'
/// own encoders, and damaged or hostile ones put together a segment at a time.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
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

/// A chunk with its length and checksum.
std::string chunk(const std::string& type, const std::string& data);
/// Text compressed as a zTXt chunk, or as an iTXt one, holds it.
std::string compressedText(bool international, const std::string& text);

struct PngOptions {
    int width = 64;
    int height = 48;
    int depth = 8;
    /// 2 for red, green and blue, 3 for a palette of `palette`.
    int colourType = 2;
    std::string palette;
    /// Each row's pixels, the same for every row: bytes of colour or indices.
    std::string row;
    /// The chunks between the header and the pixels, such as text and transparency.
    std::string before;
    /// What comes after the pixels, instead of the end chunk.
    std::optional<std::string> after;
};

/// Not interlaced.
std::string png(const PngOptions& options);
/// The chunk of that type with its checksum made wrong.
std::string withBadChecksum(std::string file, const std::string& type);

/// A marker with its length and what follows it.
std::string segment(std::uint8_t marker, const std::string& payload);
/// A frame header of one component, or of `components` each at full size.
std::string frame(std::uint8_t marker, int width, int height, int components = 1);

/// A grey progressive image whose pixels are all mid-grey: its first scan gives each block a
/// colour, and each later scan adds nothing to any of them. Complete and valid however many scans
/// there are.
std::string emptyScans(int side, int scans);

} // namespace skillet::pictures
