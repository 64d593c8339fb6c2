/*
 * Breaks text into lines and measures the block they form. The font's widths and line height are
 * for type of size 1, so the wrapping limit is divided by the type size and the results are
 * multiplied by it. Fitting repeats this with smaller type until little is left to shrink.
 */
#include "desktop/render/TextLayout.h"

#include "desktop/render/Fonts.h"

#include <algorithm>

namespace skillet {
namespace {

/// A text must still fit a rectangle that was made from its measured size.
constexpr float tolerance = 1.001f;
constexpr float shrinkStep = 0.95f;

void addParagraph(std::vector<std::string>& lines, Fonts& fonts, Font font, std::string_view rest,
                  float limit) {
    // Takes as many words as fit: "aa bb cc" with room for five equal letters gives "aa bb" and
    // "cc". The first word is taken unmeasured, so one that is too wide gets a line of its own.
    while (limit > 0) {
        std::size_t end = rest.find(' ');
        while (end != std::string_view::npos) {
            const std::size_t next = rest.find(' ', end + 1);
            if (fonts.width(font, rest.substr(0, next)) > limit) break;
            end = next;
        }
        if (end == std::string_view::npos) break;
        lines.emplace_back(rest.substr(0, end));
        // Spaces at a break are dropped, and trailing ones leave no empty line behind.
        rest.remove_prefix(std::min(rest.find_first_not_of(' ', end), rest.size()));
        if (rest.empty()) return;
    }
    lines.emplace_back(rest);
}

/// The factor that makes `size` fit, 1 when it does already.
float fittingFactor(Vec2 size, Vec2 box) {
    float factor = 1;
    for (int axis = 0; axis < 2; ++axis) {
        // A box side of zero or less sets no limit.
        if (box[axis] > 0 && size[axis] > box[axis] * tolerance) {
            factor = std::min(factor, box[axis] / size[axis]);
        }
    }
    return factor;
}

} // namespace

TextLayout TextLayout::flowed(Fonts& fonts, std::string_view text, const TextStyle& style,
                              float width) {
    TextLayout layout{{}, style.size};
    if (text.empty() || style.size <= 0) return layout;
    const float limit = style.wrap ? width * tolerance / style.size : 0;
    // With `<=`, a text that ends in a newline gets a last, empty line.
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        addParagraph(layout.lines, fonts, style.font, text.substr(begin, end - begin), limit);
        begin = end + 1;
    }
    for (const std::string& line : layout.lines) {
        layout.size.x = std::max(layout.size.x, fonts.width(style.font, line) * style.size);
    }
    layout.size.y = layout.lines.size() * fonts.metrics(style.font).lineHeight * style.size;
    return layout;
}

TextLayout TextLayout::fitted(Fonts& fonts, std::string_view text, TextStyle style, Vec2 box) {
    while (true) {
        TextLayout layout = flowed(fonts, text, style, box.x);
        const float factor = fittingFactor(layout.size, box);
        // Smaller type may need fewer lines, so a wrapped text shrinks a step at a time.
        if (!style.wrap || factor >= shrinkStep) {
            layout.typeSize *= factor;
            layout.size *= factor;
            return layout;
        }
        style.size *= shrinkStep;
    }
}

} // namespace skillet
