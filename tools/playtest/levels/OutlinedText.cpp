/*
 * UTF-8 text is decoded to codepoints, and FreeType loads the glyph of each in font units.
 * FreeType then walks the glyph's outline and calls pathFunctions, which pass the points to a
 * PathWriter that scales them and appends path commands. Both width and path step by the glyphs'
 * advances, so the measured width fits the drawn text. The loaded glyph lives in one slot of the
 * face and must be used before the next load.
 */
#include "playtest/levels/OutlinedText.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <stdexcept>
#include <vector>

namespace skillet {
namespace {

/// Malformed bytes become U+FFFD, which the font draws as its box.
std::vector<char32_t> codepointsOf(std::string_view text) {
    std::vector<char32_t> codepoints;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte tells the length, and the mask below strips its marker bits. For E2 82 AC
        // the length is 3 and the lead leaves 2. The other bytes add six bits each: 0x82, then
        // 0x20AC, the euro sign.
        const int length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : 4;
        char32_t codepoint = length == 1 ? lead : lead & (0x7f >> length);
        // Checked first, so that a sequence cut off by the end of the text is not read past it.
        bool whole = at + length <= text.size();
        for (int i = 1; whole && i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            whole = next >> 6 == 2;
            codepoint = codepoint << 6 | (next & 0x3f);
        }
        codepoints.push_back(whole ? codepoint : U'\uFFFD');
        // After a broken sequence only the lead is skipped, so a good character behind it
        // survives: E2 41 gives U+FFFD and then A.
        at += whole ? length : 1;
    }
    return codepoints;
}

/// Writes what the font's outline does, in pixels.
struct PathWriter {
    std::string d;
    // Where the current glyph starts on the baseline; path moves it on after each glyph.
    Vec2 origin;
    float scale;

    Vec2 pixel(const FT_Vector* point) const {
        // Font units grow upwards and SVG pixels downwards, hence the minus.
        return origin + Vec2{static_cast<float>(point->x), -static_cast<float>(point->y)} * scale;
    }
    void add(char command, std::initializer_list<const FT_Vector*> points) {
        d += command;
        for (const FT_Vector* point : points) {
            const Vec2 at = pixel(point);
            d += fmt::format("{:.1f} {:.1f} ", at.x, at.y);
        }
    }
};

PathWriter& writerOf(void* user) {
    return *static_cast<PathWriter*>(user);
}

// FreeType expects the functions in this order: move, line, quadratic curve, cubic curve.
// Returning 0 lets the walk go on. The two zeros at the end leave the coordinates unshifted.
constexpr FT_Outline_Funcs pathFunctions{
    [](const FT_Vector* to, void* user) {
        writerOf(user).add('M', {to});
        return 0;
    },
    [](const FT_Vector* to, void* user) {
        writerOf(user).add('L', {to});
        return 0;
    },
    [](const FT_Vector* control, const FT_Vector* to, void* user) {
        writerOf(user).add('Q', {control, to});
        return 0;
    },
    [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        writerOf(user).add('C', {first, second, to});
        return 0;
    },
    0,
    0,
};

} // namespace

struct OutlinedText::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    /// Leaves the glyph in the face's slot, in font units. False when the font has none.
    bool load(char32_t codepoint) const {
        const FT_UInt glyph = FT_Get_Char_Index(face, codepoint);
        // Without scaling no pixel size has to be set on the face, and outline and advance both
        // come in font units, which scaleFor converts. At 1000 units per em and size 13, an
        // advance of 500 is 6.5 pixels.
        return FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0;
    }
    float scaleFor(float size) const { return size / static_cast<float>(face->units_per_EM); }
};

OutlinedText::OutlinedText(bool bold) : face_(std::make_unique<Face>()) {
    const char* file = bold ? SKILLETMOOR_FONT_LABEL : SKILLETMOOR_FONT_BODY;
    if (FT_Init_FreeType(&face_->library) != 0 ||
        FT_New_Face(face_->library, file, 0, &face_->face) != 0) {
        // The destructor does not run when the constructor throws, so the library is released
        // here. It is still null if starting FreeType was what failed.
        if (face_->library) FT_Done_FreeType(face_->library);
        throw std::runtime_error(fmt::format("Cannot read the font {}", file));
    }
}

OutlinedText::~OutlinedText() {
    // The face goes first, because closing the library frees the faces that still belong to it.
    FT_Done_Face(face_->face);
    FT_Done_FreeType(face_->library);
}

float OutlinedText::width(std::string_view text, float size) const {
    float units = 0;
    for (const char32_t codepoint : codepointsOf(text)) {
        if (face_->load(codepoint)) units += static_cast<float>(face_->face->glyph->advance.x);
    }
    return units * face_->scaleFor(size);
}

std::string OutlinedText::path(std::string_view text, Vec2 at, float size, Align anchor) const {
    // A text 40 pixels wide at x 100 starts at 100 for Start, 80 for Centre and 60 for End. Start
    // needs no measuring.
    const float shift = anchor == Align::Start ? 0 : width(text, size);
    PathWriter writer{
        {}, at - Vec2{anchor == Align::Centre ? shift / 2 : shift, 0}, face_->scaleFor(size)};
    for (const char32_t codepoint : codepointsOf(text)) {
        if (!face_->load(codepoint)) continue;
        const FT_GlyphSlot glyph = face_->face->glyph;
        FT_Outline_Decompose(&glyph->outline, &pathFunctions, &writer);
        // Also done for a space, which has no outline but takes up room.
        writer.origin.x += static_cast<float>(glyph->advance.x) * writer.scale;
    }
    // Drops the space after the last coordinate. Text that is empty or all spaces leaves nothing
    // to drop.
    if (!writer.d.empty()) writer.d.pop_back();
    return writer.d;
}

} // namespace skillet
