/*
 * Declares the one call that registers the service components by name.
 */
#pragma once

namespace skillet {

class ComponentRegistry;

void registerServiceComponents(ComponentRegistry& registry);

} // namespace skillet
