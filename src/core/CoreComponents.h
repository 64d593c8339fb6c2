/// Makes the components of this layer known to content.
#pragma once

namespace skillet {

class ComponentRegistry;

void registerCoreComponents(ComponentRegistry& registry);

} // namespace skillet
