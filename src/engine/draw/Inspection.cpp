/*
 * Takes a fresh stage and condenses each wanted place into at most one sighting. What an object
 * shows comes from its visuals, while whether it can be tapped is asked of the pointer router on
 * the same stage, so both answers describe the same moment.
 */
#include "engine/draw/Inspection.h"

#include "engine/draw/Stage.h"
#include "engine/draw/Text.h"
#include "engine/input/PointerRouter.h"

namespace skillet {
namespace {

// Nothing is returned for a place that neither shows nor takes anything within its clip. Being
// covered by another object does not remove a sighting; it only affects `tappable`.
std::optional<Sighting> sight(const Stage& stage, const Placed& place) {
    Sighting seen{place.object};
    std::optional<Rect> shown;
    std::optional<Rect> touched;
    for (const Visual* visual : Stage::visualsOf(place)) {
        const auto* image = dynamic_cast<const Image*>(visual);
        const auto* text = dynamic_cast<const Text*>(visual);
        if (image && image->picture && image->color.a * place.alpha > 0) {
            seen.sprite = image->picture->path;
            // A later picture or text on the same object replaces this rectangle, though `sprite`
            // and `text` are both kept.
            shown = image->area(place.rect);
        } else if (text && !text->text.empty() && text->color.a * place.alpha > 0) {
            seen.text = text->text;
            // A text without a rectangle is measured instead, or its sighting would be empty and
            // dropped.
            shown = place.rect.isEmpty() ? Rect::around(place.rect.centre(), text->naturalSize())
                                         : place.rect;
        } else if (dynamic_cast<const PointerTarget*>(visual) &&
                   !visual->solidArea(place).isEmpty()) {
            touched = visual->solidArea(place);
        }
    }
    if (!shown && !touched) return std::nullopt;
    // The tap area wins over the picture, so that the centre of `rect` is a sensible place to tap.
    seen.rect = place.toScreen.bounds(touched ? *touched : *shown).intersection(place.clip);
    if (seen.rect.isEmpty()) return std::nullopt;
    if (touched) {
        const PointerTarget* target = PointerRouter::targetAt(stage, seen.rect.centre());
        // False when the router finds another object's target at that point, such as one lying on
        // top.
        seen.tappable = target && target->object() == place.object;
    }
    return seen;
}

} // namespace

std::vector<Sighting> lookAtScreen() {
    return lookAtScreen([](const SceneObject&) { return true; });
}

std::vector<Sighting> lookAtScreen(const std::function<bool(const SceneObject&)>& wanted) {
    const Stage stage = Stage::current();
    std::vector<Sighting> sightings;
    for (const Placed& place : stage.places()) {
        if (!wanted(*place.object)) continue;
        if (auto seen = sight(stage, place)) sightings.push_back(std::move(*seen));
    }
    return sightings;
}

std::optional<Sighting> lookAt(const SceneObject* object) {
    if (!object || !object->isActiveInScene()) return std::nullopt;
    auto seen = lookAtScreen([object](const SceneObject& other) { return &other == object; });
    if (seen.empty()) return std::nullopt;
    // The stage visits each object once, so there is at most one sighting.
    return std::move(seen.front());
}

} // namespace skillet
