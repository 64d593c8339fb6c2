/*
 * Switches the baking animation and the flames together at each update, on while oven1 or the
 * optional oven2 holds an item. While the object of oven1 is inactive both stay as they are,
 * whatever oven2 holds.
 */
#include "stations/main/OvenHeaterControl.h"

#include "engine/animation/Animator.h"
#include "engine/draw/Image.h"
#include "stations/main/CookingWareHandler.h"

namespace skillet {

void OvenHeaterControl::describe(Fields& fields) {
    REQUIRED(oven1);
    FIELD(oven2);
    REQUIRED(bakingAnim);
    REQUIRED(flames);
}

void OvenHeaterControl::onUpdate() {
    if (!oven1->object()->isActive()) return;
    const bool baking = !oven1->isCookingWareEmpty() || (oven2 && !oven2->isCookingWareEmpty());
    bakingAnim->setEnabled(baking);
    flames->setEnabled(baking);
}

} // namespace skillet
