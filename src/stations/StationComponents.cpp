/*
 * Passes one registry to the drink, stove and plate registrations in turn, so a caller needs a
 * single call for the stations.
 */
#include "stations/StationComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "stations/drinks/DrinkComponents.h"
#include "stations/main/StoveRules.h"
#include "stations/plates/PlateRules.h"

namespace skillet {

void registerStationComponents(ComponentRegistry& registry) {
    registerDrinkComponents(registry);
    registerStoveComponents(registry);
    registerPlateComponents(registry);
}

} // namespace skillet
