/*
 * Declares the single call that registers the tutorial components.
 */
#pragma once

namespace skillet {

class ComponentRegistry;

void registerTutorialComponents(ComponentRegistry& registry);

} // namespace skillet
