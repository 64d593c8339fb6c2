/// A text broken into lines and shrunk to fit, in local units and so the same at every scale.
#pragma once

#include "platform/Display.h"

namespace skillet {

class Fonts;

struct TextLayout {
    std::vector<std::string> lines;
    float typeSize = 0;
    Vec2 size{0};

    /// Wraps at `width` if the style says so; 0 sets no limit.
    static TextLayout flowed(Fonts& fonts, std::string_view text, const TextStyle& style,
                             float width);
    /// The same at the largest type size, up to the style's, that stays within `box`.
    static TextLayout fitted(Fonts& fonts, std::string_view text, TextStyle style, Vec2 box);
};

} // namespace skillet
