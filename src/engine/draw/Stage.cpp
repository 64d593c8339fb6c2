/*
 * Walks the scene tree once, handing each object a copy of its parent's place to build on, and
 * collects the places that have visuals. After sorting, the list runs from bottom to top:
 * `drawList` paints it forwards and `pick` searches it backwards.
 */
#include "engine/draw/Stage.h"

#include "engine/Runtime.h"
#include "engine/draw/Camera.h"

#include <algorithm>
#include <ranges>

namespace skillet {

Stage Stage::current() {
    return {runtime().world.root(), false};
}
Stage Stage::preview(SceneObject& top) {
    return {top, true};
}

Stage::Stage(SceneObject& top, bool withHidden) : withHidden_(withHidden) {
    const View view = Camera::currentView();
    Placed screen;
    screen.toScreen = view.toScreen();
    screen.clip = view.pixels;
    screen.restScale = screen.toScreen.xAxis.x;
    // Set before the walk, because objects that fill the view take it as their transform.
    canvasToScreen_ = screen.toScreen * view.canvasToWorld();
    // `top` itself gets no place and its own transform is ignored.
    for (const auto& child : top.children_) visit(*child, screen);
    // Stable, so that equal orders keep tree order: parents below children, earlier siblings below
    // later ones.
    std::ranges::stable_sort(places_, {}, &Placed::order);
}

// `place` comes by value, so changes reach the descendants but not the siblings.
void Stage::visit(SceneObject& object, Placed place) {
    if (object.doomed_ || !(object.active_ || withHidden_)) return;
    if (object.fillsView_) {
        // Replaces the inherited transform; clip, alpha and the other inherited settings stay.
        place.toScreen = canvasToScreen_;
        place.restScale = canvasToScreen_.xAxis.x;
    } else {
        const SceneObject::Flourish& flourish = object.flourish;
        // `place.rect` is still the parent's here: for one from -50 to 50, anchor 1 lies at 50.
        const Vec2 anchor = place.rect.min + place.rect.size() * object.anchor;
        // The flourish multiplies: an extra scale of 0.1 and a press scale of 0.9 together give
        // 0.99.
        const Vec2 scale = object.scale * (1.f + flourish.extraScale) * flourish.pressScale;
        place.toScreen = place.toScreen * Transform::of(anchor + object.position + flourish.offset,
                                                        object.rotation, scale);
        // Flourishes stay out of the rest scale.
        place.restScale *= object.restScale_;
    }
    place.object = &object;
    place.rect = object.rect();

    bool isVisual = false;
    for (const auto& component : object.components_) {
        if (const auto* visual = dynamic_cast<const Visual*>(component.get())) {
            // Must run before the tests below, since it may set `hidden` or change the transform.
            visual->affect(place);
            isVisual = true;
        }
    }
    // An object's own order replaces the inherited one rather than adding to it.
    place.order = object.order.value_or(place.order);
    // Returning here drops the whole subtree.
    if ((place.hidden || place.toScreen.isCollapsed()) && !withHidden_) return;
    if (isVisual) places_.push_back(place);
    for (const auto& child : object.children_) visit(*child, place);
}

std::vector<const Visual*> Stage::visualsOf(const Placed& place) {
    std::vector<const Visual*> visuals;
    for (const auto& component : place.object->components()) {
        const auto* visual = dynamic_cast<const Visual*>(component.get());
        if (visual && visual->isEnabled()) visuals.push_back(visual);
    }
    return visuals;
}

DrawList Stage::drawList() const {
    DrawList list;
    for (const Placed& place : places_) {
        for (const Visual* visual : visualsOf(place)) visual->paint(place, list.commands);
    }
    // A preview keeps commands that are off screen or transparent, as their pictures may be needed
    // later.
    if (withHidden_) return list;
    std::erase_if(list.commands, [](const DrawCommand& command) {
        // Text may reach beyond a rectangle that sets it no limit.
        const bool offScreen =
            !command.rect.isEmpty() &&
            command.toScreen.bounds(command.rect).intersection(command.clip).isEmpty();
        return offScreen || command.color.a <= 0;
    });
    return list;
}

// The result points into this stage and must not outlive it.
const Placed* Stage::pick(Vec2 pixel) const {
    for (const Placed& place : places_ | std::views::reverse) {
        if (!place.takesTaps || !place.clip.contains(pixel)) continue;
        // On the current stage collapsed transforms were left out by `visit`, so an inverse
        // exists.
        const Vec2 local = place.toScreen.inverse().apply(pixel);
        for (const Visual* visual : visualsOf(place)) {
            if (visual->solidArea(place).contains(local)) return &place;
        }
    }
    return nullptr;
}

} // namespace skillet
