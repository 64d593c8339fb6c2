/*
 * Turns a press into a dip of the object and a completed release into a click, which in a toggle
 * first flips the state and its mark.
 */
#include "engine/ui/Button.h"

namespace skillet {

void Button::describe(Fields& fields) {
    FIELD(onClick);
    FIELD(interactable);
    FIELD(greysOut);
    FIELD(pressScale);
}

void Button::check() const {
    if (object()->rect().size() == Vec2{0} && object()->stretch == Vec2{0})
        throw ValueError("its object needs a size");
}

void Button::affect(Placed& place) const {
    // Only ever adds grey, so grey already set on the place stays.
    place.grey |= greysOut && !interactable;
}

void Button::onPress(Vec2 /*point*/) {
    object()->flourish.pressScale = pressScale;
}

void Button::onRelease(bool completed) {
    // Undone for an abandoned press too.
    object()->flourish.pressScale = 1;
    if (completed) click();
}

void Toggle::describe(Fields& fields) {
    Button::describe(fields);
    FIELD(mark);
    fields.field("isOn", isOn_, false);
}

void Toggle::setOn(bool on) {
    isOn_ = on;
    if (mark) mark->setActive(on);
}

void Toggle::click() {
    setOn(!isOn_);
    onClick();
}

} // namespace skillet
