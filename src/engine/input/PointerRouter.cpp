/*
 * Plays back the queued pointer events once per `dispatch`. An event first updates the polled
 * touch and mouse state, then acts on whatever the stage picks at its position. A press opens a
 * grip under its pointer's number, moves work through that grip alone, and a release or cancel
 * takes it out again. A scroll view noted at the press can take the grip over once the finger has
 * travelled far enough.
 */
#include "engine/input/PointerRouter.h"

#include "engine/Runtime.h"
#include "engine/Services.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Stage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace skillet {
namespace {

using Kind = PointerEvent::Kind;

/// The share of the screen's height that a finger travels before a press becomes a drag.
constexpr float dragThreshold = 0.016f;

Vec2 toWorld(Vec2 pixel) {
    return Camera::currentView().toScreen().inverse().apply(pixel);
}

/// The nearest enabled `T` from the object under the pixel up to its canvas.
template <class T> T* handlerAt(const Stage& stage, Vec2 pixel) {
    const Placed* place = stage.pick(pixel);
    if (!place || !place->interactable) return nullptr;
    for (SceneObject* object = place->object; object; object = object->parent()) {
        // A handler that is not running is passed over and the walk goes on to the parent. The
        // canvas is still asked before the walk ends, but nothing above it.
        if (T* handler = object->get<T>(); handler && handler->isRunning()) return handler;
        if (object->get<Canvas>()) break;
    }
    return nullptr;
}

} // namespace

const std::vector<Touch>& Input::touches() {
    return runtime().pointers.touches();
}
const MouseState& Input::mouse() {
    return runtime().pointers.mouse();
}

bool Input::wasPressed() {
    return mouse().pressed || std::ranges::count(touches(), TouchPhase::Began, &Touch::phase) > 0;
}

PointerTarget* PointerRouter::targetAt(const Stage& stage, Vec2 pixel) {
    // The search does not go on above a target that refuses presses, so such a target shields its
    // ancestors.
    auto* target = handlerAt<PointerTarget>(stage, pixel);
    return target && target->acceptsPresses() ? target : nullptr;
}

void PointerRouter::dispatch() {
    // Ended touches stay listed until the next dispatch, so that the frame can read their last
    // phase. The comparison relies on `Ended` and `Canceled` being the last enumerators.
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase >= TouchPhase::Ended; });
    for (Touch& touch : touches_)
        touch = {TouchPhase::Stationary, touch.position, Vec2{0}, touch.fingerId};
    mouse_.pressed = mouse_.released = false;

    // The queue is emptied before the loop, so an event posted from a callback waits for the next
    // dispatch instead of growing the vector under iteration.
    for (const PointerEvent& event : std::exchange(queue_, {})) {
        record(event);
        switch (event.kind) {
        case Kind::Press: press(event); break;
        case Kind::Release: release(event.pointer, &event.position); break;
        case Kind::Cancel: release(event.pointer, nullptr); break;
        case Kind::Move:
            // A move without a press, such as a hovering mouse, has no grip and only updates the
            // recorded state.
            if (grips_.contains(event.pointer)) drag(grips_[event.pointer], event.position);
            break;
        case Kind::Wheel:
            if (auto* view = handlerAt<ScrollView>(Stage::current(), event.position))
                view->onWheel(event.wheel);
            break;
        }
    }
}

void PointerRouter::cancelAll() {
    queue_.clear();
    touches_.clear();
    mouse_ = {};
    while (!grips_.empty()) release(grips_.begin()->first, nullptr);
}

void PointerRouter::press(const PointerEvent& event) {
    // If this pointer still has a grip, its target hears an uncompleted release before the new
    // press replaces it.
    release(event.pointer, nullptr);
    const Stage stage = Stage::current();
    PointerTarget* target = targetAt(stage, event.position);
    const bool keepsDrags = target && target->keepsDrags();
    // The grip is kept even without a target, so that a drag begun on empty ground can still
    // scroll.
    grips_[event.pointer] = {event.position, target,
                             keepsDrags ? nullptr : handlerAt<ScrollView>(stage, event.position)};
    if (target) guarded(*target, [&] { target->onPress(toWorld(event.position)); });
}

void PointerRouter::drag(Grip& grip, Vec2 pixel) {
    // On a screen 1000 pixels high, the finger must be more than 16 pixels from where it pressed.
    if (grip.scroller && glm::distance(pixel, grip.start) > dragThreshold * Screen::size().y) {
        if (grip.target) grip.target->onRelease(false);
        // Emptying `scroller` makes the takeover happen once per grip. The view is pressed at the
        // starting pixel, so the travel so far counts as part of its drag.
        grip.target = std::exchange(grip.scroller, {});
        grip.target->onPress(toWorld(grip.start));
    }
    if (grip.target && grip.target->isRunning())
        guarded(*grip.target, [&] { grip.target->onDrag(toWorld(pixel)); });
}

void PointerRouter::release(int pointer, const Vec2* pixel) {
    // Taken out of the map before any callback, so `cancelAll` always gets through its loop and a
    // nested release cannot reach this grip twice.
    const auto grip = grips_.extract(pointer);
    PointerTarget* target = grip ? grip.mapped().target.get() : nullptr;
    if (!target) return;
    // Undone first, or a press near the edge of a button would miss its shrunken shape.
    target->object()->flourish.pressScale = 1;
    // Picked afresh: a target that has since been covered or refuses presses gets false, as does
    // any cancel, which brings no pixel.
    const bool completed = pixel && targetAt(Stage::current(), *pixel) == target;
    guarded(*target, [&] { target->onRelease(completed); });
}

void PointerRouter::record(const PointerEvent& event) {
    if (event.kind == Kind::Wheel) return;
    // Events count y from the top: at a height of 1000, 200 becomes 800.
    const Vec2 position{event.position.x, Screen::size().y - event.position.y};
    const bool lifted = event.kind == Kind::Release || event.kind == Kind::Cancel;
    if (event.pointer == PointerEvent::mouse) {
        mouse_.position = position;
        mouse_.pressed |= event.kind == Kind::Press;
        mouse_.released |= lifted;
        if (event.kind != Kind::Move) mouse_.held = !lifted;
        return;
    }
    if (event.kind == Kind::Press) {
        touches_.push_back({TouchPhase::Began, position, Vec2{0}, event.pointer});
        return;
    }
    for (Touch& touch : touches_) {
        // A finger number may come back within one dispatch, so a touch that has already ended is
        // left alone.
        if (touch.fingerId != event.pointer || touch.phase >= TouchPhase::Ended) continue;
        // Summed over the dispatch: moves from 10 to 14 to 19 give 9.
        touch.deltaPosition += position - touch.position;
        touch.position = position;
        if (lifted)
            touch.phase = event.kind == Kind::Release ? TouchPhase::Ended : TouchPhase::Canceled;
        else if (touch.phase != TouchPhase::Began)
            touch.phase = TouchPhase::Moved;
    }
}

} // namespace skillet
