/*
 * Shows a hidden effect from the list that matches the length of a combo.
 */
#include "level/delivery/ComboEffect.h"

#include "level/delivery/Combo.h"

namespace skillet {

void ComboEffect::describe(Fields& fields) {
    REQUIRED(x3);
    REQUIRED(x4);
    REQUIRED(x5);
}

void ComboEffect::PlayAnim(int comboCount) {
    if (comboCount < Combo::shortestSeries || comboCount > Combo::longestSeries) return;
    // The shortest series has index 0, which is x3. When no copy is hidden, nothing plays.
    for (SceneObject* effect : *std::array{&x3, &x4, &x5}.at(comboCount - Combo::shortestSeries)) {
        if (effect->isActiveInScene()) continue;
        effect->setActive(true);
        return;
    }
}

} // namespace skillet
