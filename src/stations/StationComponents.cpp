#include "stations/StationComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "stations/drinks/DrinkComponents.h"

namespace skillet {

void registerStationComponents(ComponentRegistry& registry) {
    registerDrinkComponents(registry);
}

} // namespace skillet
