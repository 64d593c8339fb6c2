/*
 * Maps the type names that content may write to functions that construct the components, and marks
 * each new component with its name.
 */
#include "engine/content/ComponentRegistry.h"

#include <stdexcept>

namespace skillet {

void ComponentRegistry::addFactory(std::string name, Factory factory) {
    const auto [place, added] = factories_.emplace(std::move(name), factory);
    // The key is read back from the map because name may already have been moved from.
    if (!added) throw std::logic_error("the component " + place->first + " is registered twice");
}

std::unique_ptr<Component> ComponentRegistry::create(std::string_view name) const {
    const auto found = factories_.find(name);
    if (found == factories_.end()) throw std::logic_error("unknown component " + std::string(name));
    std::unique_ptr<Component> component(found->second.make(found->second.rules));
    // Members of one family share a C++ type, so this name tells them apart.
    component->typeName_ = found->first;
    return component;
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> result;
    result.reserve(factories_.size());
    for (const auto& [name, factory] : factories_) result.push_back(name);
    return result;
}

} // namespace skillet
