#include "tutorials/TutorialComponents.h"

#include "engine/content/ComponentRegistry.h"

namespace skillet {

void registerTutorialComponents(ComponentRegistry& registry) {
    static_cast<void>(registry);
}

} // namespace skillet
