/*
 * Lets a caller register the level's components without including their headers.
 */
#pragma once

namespace skillet {

class ComponentRegistry;

void registerLevelComponents(ComponentRegistry& registry);

} // namespace skillet
