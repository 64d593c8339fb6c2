/*
 * Switches a slot between showing an item and being hidden, and keeps its code and flags in step.
 */
#include "level/delivery/DeliveryPlateTarget.h"

#include "engine/draw/Image.h"
#include "engine/tween/Tween.h"

namespace skillet {

void DeliveryPlateTarget::check() const {
    if (!object()->get<Image>()) throw ValueError("an order slot needs a Sprite");
}

void DeliveryPlateTarget::open(const Picture* item) {
    TargetName = item->name;
    Initiated = Done = false;
    // A delivery shrinks the slot to zero; a tween left running would shrink the new item too.
    Tween::kill(object());
    object()->scale = Vec2{1};
    object()->get<Image>()->picture = item;
    object()->setActive(true);
}

void DeliveryPlateTarget::close() {
    TargetName.clear();
    Done = true;
    object()->setActive(false);
}

} // namespace skillet
