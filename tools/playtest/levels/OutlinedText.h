/// Text as the outlines of its letters, for SVG that every renderer draws alike: the game's own
/// rasteriser, like many others, draws no <text>.
#pragma once

#include "platform/Display.h"

#include <memory>
#include <string>
#include <string_view>

namespace skillet {

class OutlinedText {
public:
    /// The game's body font, or its label font for bold. Throws `std::runtime_error` when the font
    /// cannot be read.
    explicit OutlinedText(bool bold = false);
    ~OutlinedText();
    OutlinedText(const OutlinedText&) = delete;
    OutlinedText& operator=(const OutlinedText&) = delete;

    /// The d attribute of a path that writes UTF-8 `text` on the baseline through `at`, in pixels
    /// of `size`. `anchor` is the side of the text at `at`.
    std::string path(std::string_view text, Vec2 at, float size, Align anchor = Align::Start) const;
    float width(std::string_view text, float size) const;

private:
    struct Face;
    std::unique_ptr<Face> face_;
};

} // namespace skillet
