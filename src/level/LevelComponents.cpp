#include "level/LevelComponents.h"

#include "engine/content/ComponentRegistry.h"

namespace skillet {

void registerLevelComponents(ComponentRegistry& registry) {
    static_cast<void>(registry);
}

} // namespace skillet
