/*
 * Hides its object two seconds after it is enabled, or as soon as it is disabled.
 */
#include "level/delivery/CollectGems.h"

namespace skillet {

void CollectGems::onEnable() {
    constexpr float flightSeconds = 2;
    after(Wait::seconds(flightSeconds), [this] { object()->setActive(false); });
}

void CollectGems::onDisable() {
    object()->setActive(false);
}

} // namespace skillet
