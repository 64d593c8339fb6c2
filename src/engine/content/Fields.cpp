/*
 * Turns references in content into objects, and operations that content names into calls. Both
 * collect and bind run a component's describe: the first keeps the fields and matches no
 * operation, the second keeps the wanted operation and drops the fields with its local Fields.
 */
#include "engine/content/Fields.h"

#include <fmt/core.h>

#include <algorithm>

namespace skillet {
namespace {

SceneObject* findNearest(std::string_view name, SceneObject& from) {
    for (SceneObject* scope = &from; scope; scope = scope->find("..")) {
        if (scope->name == name) return scope;
        if (SceneObject* found = scope->findDescendant(name)) return found;
    }
    return nullptr;
}

SceneObject* findReferenced(std::string_view reference, SceneObject& from) {
    if (reference.starts_with('/')) {
        SceneObject* top = &from;
        while (SceneObject* above = top->find("..")) top = above;
        return top->find(reference.substr(1));
    }
    if (!reference.starts_with('@')) return from.find(reference);
    // For "@A/B" slash is 2, which leaves "A" and "B"; without a slash it is the length, and all
    // after the @ is the name.
    const std::size_t slash = std::min(reference.find('/'), reference.size());
    SceneObject* named = findNearest(reference.substr(1, slash - 1), from);
    return named && slash < reference.size() ? named->find(reference.substr(slash + 1)).get()
                                             : named;
}

} // namespace

SceneObject& resolveReference(std::string_view reference, SceneObject& from) {
    if (SceneObject* found = findReferenced(reference, from)) return *found;
    throw ValueError(fmt::format("there is no object {} as seen from {}", reference, from.path()));
}

Entity* CopyMap::operator[](Entity* original) const {
    const auto found =
        std::ranges::find_if(pairs, [&](const auto& pair) { return pair.first == original; });
    return found == pairs.end() ? original : found->second;
}

// The entries point into the component, so they hold only while it lives.
void Fields::collect(Component& component) {
    fields_.clear();
    component.describe(*this);
}

// The argument is parsed here and not at the call, so a bad one throws at once. The returned
// function holds a plain pointer to the component and must not be called after it is gone.
std::function<void()> Fields::bind(Component& component, std::string_view operation,
                                   std::string_view argument) {
    Fields fields;
    fields.wanted_ = operation;
    fields.argument_ = argument;
    component.describe(fields);
    if (!fields.bound_)
        throw ValueError(fmt::format("{} has no operation {}", component.typeName(), operation));
    return std::move(fields.bound_);
}

} // namespace skillet
