/*
 * Measures and draws single lines of text with SDL_ttf. Each typeface is opened twice from one
 * copy of its file: an unhinted font that stays at a fixed size for measuring, and a hinted one
 * that is resized for every line drawn. Keeping them apart means that drawing never disturbs the
 * measurements.
 */
#include "desktop/render/Fonts.h"

#include "desktop/Files.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

namespace skillet {
namespace {

/// In the order of `Font`.
constexpr std::array files{SKILLETMOOR_FONT_LABEL, SKILLETMOOR_FONT_TITLE, SKILLETMOOR_FONT_BODY};
constexpr int measuringSize = 256;
constexpr float lineHeight = 1.2f;
/// Sizes are whole points; at this resolution a point is an eighth of a pixel.
constexpr int pointsPerPixel = 8;
// 72 / 8 = 9, so a size in points comes out as points * 9 / 72 pixels. A wish for 13.3 pixels
// becomes 106 points, or 13.25 pixels.
constexpr int dotsPerInch = 72 / pointsPerPixel;

/// From the bytes in memory: read from the file, each glyph would cost the type library a seek and
/// a read.
TTF_Font* open(const char* file, const std::string& bytes, int hinting) {
    TTF_Font* font =
        bytes.empty()
            ? nullptr
            : TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1,
                             measuringSize);
    if (!font) {
        throw std::runtime_error(fmt::format("Cannot open the font {}: {}", file, TTF_GetError()));
    }
    TTF_SetFontHinting(font, hinting);
    return font;
}

/// A line's surface grows upwards for a letter that is taller than the font's ascent.
int heightAboveBaseline(TTF_Font* font, const std::string& line) {
    // Uses the font's present size, so the size must be set first. With an ascent of 20 and a
    // letter reaching 23, the baseline lies at 23.
    int height = TTF_FontAscent(font);
    auto* letters = SDL_iconv_utf8_ucs4(line.c_str());
    for (const Uint32* letter = letters; letter && *letter; ++letter) {
        int top = 0;
        TTF_GlyphMetrics32(font, *letter, nullptr, nullptr, nullptr, &top, nullptr);
        height = std::max(height, top);
    }
    SDL_free(letters);
    return height;
}

} // namespace

Fonts::Fonts() {
    if (TTF_Init() != 0)
        throw std::runtime_error(fmt::format("Cannot draw text: {}", TTF_GetError()));
}

Fonts::~Fonts() {
    // The fonts go before the library that they belong to, and before their bytes, which are freed
    // only after this body.
    for (const Face& opened : faces_) {
        TTF_CloseFont(opened.measuring);
        TTF_CloseFont(opened.drawing);
    }
    TTF_Quit();
}

const Fonts::Face& Fonts::face(Font font) {
    const auto index = static_cast<std::size_t>(font);
    Face& found = faces_.at(index);
    // A failed read leaves the bytes empty, so the next call tries again. The error set here is
    // what `open` puts into its exception.
    if (found.bytes.empty()) {
        found.bytes = readFile(files.at(index)).value_or("");
        if (found.bytes.empty()) TTF_SetError("the file is missing or empty");
    }
    if (!found.measuring) found.measuring = open(files.at(index), found.bytes, TTF_HINTING_NONE);
    if (!found.drawing)
        found.drawing = open(files.at(index), found.bytes, TTF_HINTING_LIGHT_SUBPIXEL);
    return found;
}

Fonts::Metrics Fonts::metrics(Font font) {
    int top = 0;
    TTF_GlyphMetrics32(face(font).measuring, 'H', nullptr, nullptr, nullptr, &top, nullptr);
    return {lineHeight, static_cast<float>(top) / measuringSize};
}

float Fonts::width(Font font, std::string_view line) {
    int width = 0;
    TTF_SizeUTF8(face(font).measuring, std::string(line).c_str(), &width, nullptr);
    return static_cast<float>(width) / measuringSize;
}

Fonts::Line Fonts::draw(Font font, const std::string& line, float pixelSize) {
    TTF_Font* drawing = face(font).drawing;
    const int points = static_cast<int>(std::lround(std::max(pixelSize, 1.f) * pointsPerPixel));
    TTF_SetFontSizeDPI(drawing, points, dotsPerInch, dotsPerInch);
    constexpr SDL_Color ink{255, 255, 255, 255};
    // White on black makes each byte of the shaded surface the coverage itself, from 0 to 255.
    constexpr SDL_Color paper{0, 0, 0, 255};
    return {Surface(TTF_RenderUTF8_Shaded(drawing, line.c_str(), ink, paper)),
            heightAboveBaseline(drawing, line)};
}

} // namespace skillet
