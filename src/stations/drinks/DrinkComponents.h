/// Makes the drink and side-order stations of every restaurant known to content.
#pragma once

namespace skillet {

class ComponentRegistry;

void registerDrinkComponents(ComponentRegistry& registry);

} // namespace skillet
