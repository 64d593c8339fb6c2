/*
 * On every late update, measures the picture at scale 1 and then sets the smallest scale, at least
 * 1, that carries its edges out to those of the view.
 */
#include "engine/draw/Backdrop.h"

#include "engine/content/Fields.h"
#include "engine/draw/Image.h"

#include <algorithm>

namespace skillet {

void Backdrop::describe(Fields& fields) {
    FIELD(toBottom);
}

void Backdrop::check() const {
    if (!object()->getInChildren<Image>()) throw ValueError("there is no picture to scale");
}

void Backdrop::onLateUpdate() {
    // Without this reset, the last frame's scale would enter the measurement.
    object()->scale = Vec2{1};
    const Ref<Image> image = object()->getInChildren<Image>();
    const Rect covered =
        image->object()->worldTransform().bounds(image->area(image->object()->rect()));
    if (covered.isEmpty()) return;
    const Rect view = Screen::visibleWorld();
    const Vec2 origin = object()->worldPosition();
    // Scaling leaves the origin in place, so each ratio compares distances from it: a picture top
    // at 5 and a view top at 6 need 1.2.
    const Vec2 high = (view.max - origin) / (covered.max - origin);
    const Vec2 low = (view.min - origin) / (covered.min - origin);
    object()->scale = Vec2{std::max({1.f, high.x, high.y, low.x, toBottom ? low.y : 1})};
}

} // namespace skillet
