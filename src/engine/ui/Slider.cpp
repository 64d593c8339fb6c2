/*
 * Converts the finger's place along the track into a value, and shows it through the fill and the
 * handle.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

namespace skillet {

void Slider::describe(Fields& fields) {
    FIELD(onValueChanged);
    FIELD(fillImage);
    FIELD(handle);
    fields.field("value", value_, false);
}

void Slider::setValue(float value) {
    value_ = std::clamp(value, 0.f, 1.f);
    if (fillImage) fillImage->setFillAmount(value_);
    if (handle) handle->anchor.x = value_;
}

void Slider::onDrag(Vec2 point) {
    const Rect track = object()->rect();
    const float before = value_;
    // On a track from -100 to 100, a finger at 50 gives 0.75.
    setValue((object()->worldTransform().inverse().apply(point).x - track.min.x) / track.size().x);
    // Compared after clamping, so dragging on beyond an end stays silent.
    if (value_ != before) onValueChanged();
}

} // namespace skillet
