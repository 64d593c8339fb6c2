/*
 * Declares the single call that adds the station components to a registry.
 */
#pragma once

namespace skillet {

class ComponentRegistry;

void registerStationComponents(ComponentRegistry& registry);

} // namespace skillet
