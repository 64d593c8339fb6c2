#include "services/ServiceComponents.h"

#include "engine/content/ComponentRegistry.h"

namespace skillet {

void registerServiceComponents(ComponentRegistry& registry) {
    static_cast<void>(registry);
}

} // namespace skillet
