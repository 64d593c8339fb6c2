/*
 * Supplies the names and fields with which text is written in content, measures it through the
 * display and paints it as one command.
 */
#include "engine/draw/Text.h"

#include "engine/content/Fields.h"

namespace skillet {

std::span<const std::string_view> enumNames(Font) {
    static constexpr std::string_view names[] = {"label", "title", "body"};
    return names;
}

std::span<const std::string_view> enumNames(Align) {
    static constexpr std::string_view names[] = {"start", "centre", "end"};
    return names;
}

void Text::describe(Fields& fields) {
    Graphic::describe(fields);
    FIELD(text);
    // The members of `style` are listed one by one, under names of their own: `style.horizontal`
    // is written as align.
    fields.field("font", style.font, false);
    fields.field("size", style.size, false);
    fields.field("outline", style.outline, false);
    fields.field("align", style.horizontal, false);
    fields.field("verticalAlign", style.vertical, false);
    fields.field("wrap", style.wrap, false);
}

Vec2 Text::naturalSize() const {
    // Only the width is passed on; the object's height does not limit the result.
    return platform().display.measure(text, style, object()->rect().size().x);
}

void Text::paint(const Placed& place, std::vector<DrawCommand>& commands) const {
    if (text.empty()) return;
    // The command starts as a panel, and the text shape replaces that.
    commands.emplace_back(place.command(place.rect, color)).shape = TextShape{text, style};
}

} // namespace skillet
