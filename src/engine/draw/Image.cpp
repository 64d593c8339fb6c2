/*
 * Turns panels and pictures into draw commands. `Image::area` decides where a picture lies, and
 * both painting and tap blocking use it, so the two agree.
 */
#include "engine/draw/Image.h"

#include "engine/content/Fields.h"

#include <algorithm>

namespace skillet {

std::span<const std::string_view> enumNames(Fill) {
    static constexpr std::string_view names[] = {"left", "right", "bottom", "top", "clockwise"};
    return names;
}

void Graphic::describe(Fields& fields) {
    FIELD(color);
    FIELD(blocksTaps);
}

void Panel::paint(const Placed& place, std::vector<DrawCommand>& commands) const {
    commands.push_back(place.command(place.rect, color));
}

void Image::describe(Fields& fields) {
    Graphic::describe(fields);
    FIELD(picture);
    FIELD(sliceScale);
    FIELD(fill);
    FIELD(grey);
    fields.field("fillAmount", fillAmount_, false);
}

void Image::setFillAmount(float amount) {
    // Written so that 0 / 0 gives an empty bar.
    fillAmount_ = amount > 0 ? std::min(amount, 1.f) : 0;
}

Rect Image::area(const Rect& rect) const {
    // Without a picture the whole rectangle counts, so such an image paints nothing but can still
    // block taps.
    if (!picture) return rect;
    if (rect.size() == Vec2{0}) {
        // The pivot lies at the object's origin: 200 x 100 with pivot 0.5 spans -100 to 100 and
        // -50 to 50.
        const Vec2 natural = picture->size * unitsPerPixel();
        return {-object()->pivot * natural, (1.f - object()->pivot) * natural};
    }
    if (picture->slices.any()) return rect;
    // The tighter side decides: 200 x 100 in a 100 x 100 rectangle becomes 100 x 50, centred.
    const Vec2 fit = rect.size() / picture->size;
    return Rect::around(rect.centre(), picture->size * std::min(fit.x, fit.y));
}

void Image::paint(const Placed& place, std::vector<DrawCommand>& commands) const {
    if (!picture || fillAmount_ <= 0) return;
    const float scale = sliceScale * unitsPerPixel();
    Rect rect = area(place.rect);
    float amount = fillAmount_;
    // A nine-slice bar is shortened rather than cut, so that it keeps its round end.
    const float ends = (picture->slices.left + picture->slices.right) * scale;
    const float filled = rect.size().x * amount;
    // With ends of 40 in a width of 200, an amount of 0.5 gives a whole bar 100 wide. An amount of
    // 0.1 leaves only 20, too little for both ends, so the rectangle stays and the amount goes to
    // the command.
    if (fill == Fill::Left && amount < 1 && ends > 0 && filled >= ends) {
        rect.max.x = rect.min.x + filled;
        amount = 1;
    }
    DrawCommand& command = commands.emplace_back(place.command(rect, color));
    command.shape = PictureShape{picture, scale, fill, amount};
    // Adds to the grey inherited through the place and never clears it.
    command.grey |= grey;
}

} // namespace skillet
