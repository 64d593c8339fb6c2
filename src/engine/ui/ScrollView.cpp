/*
 * Scrolls the content inside the object's rectangle. Finger, wheel, coasting and the positioning
 * calls all end in moveBy(), which holds the offset within travel(), the room left from where the
 * content is now. Calls that depend on the content's size run its layout first. Each late update
 * turns the frame's drags into a speed, or lets the speed fade after release, and then sets the
 * scrollbar handle.
 */
#include "engine/ui/ScrollView.h"

#include "engine/content/Fields.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

namespace skillet {
namespace {

constexpr float speedLeftAfterOneSecond = 0.02f;
constexpr float restingSpeed = 8;
/// The weight of the newest frame in the speed of a drag.
constexpr float dragSmoothing = 0.4f;
constexpr float unitsPerNotch = 90;

} // namespace

void ScrollView::describe(Fields& fields) {
    REQUIRED(content);
    FIELD(horizontal);
    FIELD(vertical);
    FIELD(scrollbarHandle);
    FIELD(handleSize);
}

void ScrollView::affect(Placed& place) const {
    place.clip = place.clip.intersection(place.toScreen.bounds(place.rect));
}

// In a window from 0 to 100, a sheet from -150 to 100 can still move between 0 and 150.
Rect ScrollView::travel() const {
    const Rect window = object()->rect();
    const Vec2 origin = window.min + window.size() * content->anchor + content->position;
    const Rect sheet = Transform::of(origin, 0, content->scale).bounds(content->rect());
    Rect range{window.max - sheet.max, window.min - sheet.min};
    // Content smaller than the window would turn the range inside out. Both ends then become the
    // offset to the left or top edge: a sheet from 0 to 40 in a window from 0 to 100 gets 0 across
    // and 60 up.
    range.min.x = std::min(range.min.x, range.max.x);
    range.max.y = std::max(range.min.y, range.max.y);
    return range;
}

Vec2 ScrollView::normalizedPosition() const {
    const Rect range = travel();
    return {range.size().x > 0 ? range.max.x / range.size().x : 0,
            range.size().y > 0 ? range.max.y / range.size().y : 1};
}

void ScrollView::arrangeContent() {
    if (Layout* layout = content->get<Layout>()) layout->arrange();
}

void ScrollView::setPosition(int axis, float position) {
    arrangeContent();
    const Rect range = travel();
    Vec2 offset{0};
    // Position 0 takes the largest offset, which moves the content up or right and so shows its
    // bottom or left end.
    offset[axis] = glm::mix(range.max[axis], range.min[axis], position);
    velocity_ = Vec2{0};
    moveBy(offset);
}

void ScrollView::centreOn(const SceneObject& item) {
    arrangeContent();
    bringToMiddle(centreOf(item));
}

void ScrollView::centreBetween(const SceneObject& first, const SceneObject& second) {
    arrangeContent();
    bringToMiddle((centreOf(first) + centreOf(second)) / 2.f);
}

// The item must lie below this object, as the walk up ends only there.
Vec2 ScrollView::centreOf(const SceneObject& item) const {
    // Summed locally, because a popup that is just opening has no extent in the world.
    Vec2 point = item.rect().centre();
    for (const SceneObject* step = &item; step != object(); step = step->parent()) {
        const Rect outer = step->parent()->rect();
        point = outer.min + outer.size() * step->anchor + step->position + point * step->scale;
    }
    return point;
}

void ScrollView::bringToMiddle(Vec2 point) {
    velocity_ = Vec2{0};
    moveBy(object()->rect().centre() - point);
}

// An offset of zero still has an effect: content outside its edges is pulled back in. The two
// flags count as 0 or 1 and cancel movement along a locked axis.
void ScrollView::moveBy(Vec2 offset) {
    const Rect range = travel();
    content->position += glm::clamp(offset, range.min, range.max) * Vec2{horizontal, vertical};
}

Vec2 ScrollView::toLocal(Vec2 worldPoint) const {
    return object()->worldTransform().inverse().apply(worldPoint);
}

void ScrollView::onPress(Vec2 point) {
    held_ = true;
    finger_ = toLocal(point);
    velocity_ = Vec2{0};
}

void ScrollView::onDrag(Vec2 point) {
    // The exchange stores the new finger position and hands back the previous one.
    const Vec2 offset = toLocal(point) - std::exchange(finger_, toLocal(point));
    draggedThisFrame_ += offset;
    moveBy(offset);
}

void ScrollView::onRelease(bool /*completed*/) {
    held_ = false;
}

void ScrollView::onWheel(Vec2 notches) {
    velocity_ = Vec2{0};
    // A view that scrolls only sideways obeys the vertical wheel too: one notch up moves the
    // content 90 units right.
    moveBy(unitsPerNotch * (vertical ? -notches : Vec2{notches.y - notches.x, 0}));
}

void ScrollView::onLateUpdate() {
    arrangeContent();
    const float seconds = Time::realDelta();
    const Vec2 dragged = std::exchange(draggedThisFrame_, Vec2{0});
    if (held_ && seconds > 0) {
        // Blending evens out single frames: from rest, 10 units in 0.02 seconds is 500 per second
        // and counts as 200. A finger that stops before lifting loses 40% of the speed per frame.
        velocity_ = glm::mix(velocity_, dragged / seconds, dragSmoothing);
    } else {
        // The power makes the fading independent of the frame rate: two half seconds slow it as
        // much as one whole.
        velocity_ *=
            glm::length(velocity_) < restingSpeed ? 0 : std::pow(speedLeftAfterOneSecond, seconds);
    }
    // While held, onDrag() has already moved the content, so this only keeps it within its edges.
    moveBy(held_ ? Vec2{0} : velocity_ * seconds);
    if (scrollbarHandle) placeHandle();
}

void ScrollView::placeHandle() {
    const int axis = vertical ? 1 : 0;
    const float window = object()->rect().size()[axis];
    // A window of 100 over content of 250 gives 100 / (100 + 150), a knob of 0.4.
    scrollbarHandle->stretch[axis] =
        handleSize > 0 ? handleSize : window / (window + travel().size()[axis]);
    // An equal pivot keeps the knob inside its track at both ends.
    scrollbarHandle->anchor[axis] = scrollbarHandle->pivot[axis] = normalizedPosition()[axis];
}

} // namespace skillet
