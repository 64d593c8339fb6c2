/*
 * Declares the one call that enters the frontend's components in a registry.
 */
#pragma once

namespace skillet {

class ComponentRegistry;

void registerFrontendComponents(ComponentRegistry& registry);

} // namespace skillet
