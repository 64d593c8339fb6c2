/*
 * Changes how a branch is placed: its order, visibility, fading, tapping and clipping.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/Fields.h"

#include <algorithm>

namespace skillet {

void Canvas::onAttach() {
    object()->fillsView_ = true;
}

void Canvas::affect(Placed& place) const {
    // An order of 0 becomes 1000, while 1500 stays.
    place.order = std::max(place.order, defaultOrder);
    place.hidden |= !isEnabled();
}

void CanvasGroup::describe(Fields& fields) {
    FIELD(alpha);
    FIELD(interactable);
    FIELD(blocksTaps);
}

void CanvasGroup::affect(Placed& place) const {
    if (!isEnabled()) return;
    // Multiplied with what is already there: a half inside a half leaves a quarter.
    place.alpha *= alpha;
    place.interactable &= interactable;
    place.takesTaps &= blocksTaps;
}

void Clip::affect(Placed& place) const {
    if (isEnabled()) place.clip = place.clip.intersection(place.toScreen.bounds(place.rect));
}

} // namespace skillet
