#include "stations/StationComponents.h"

#include "engine/content/ComponentRegistry.h"

namespace skillet {

void registerStationComponents(ComponentRegistry& registry) {
    static_cast<void>(registry);
}

} // namespace skillet
