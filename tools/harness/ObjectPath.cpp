/*
 * Matches an object against the end of a path, climbing from the object through its parents.
 */
#include "harness/ObjectPath.h"

#include "engine/Engine.h"

namespace skillet {
namespace {

bool isNamed(const SceneObject& object, std::string_view name) {
    const std::string_view own = object.name;
    return own == name || (own.starts_with(name) && own.substr(name.size()) == "(copy)");
}

} // namespace

ObjectPath::ObjectPath(std::string_view text) : steps_(splitList(text, '/')) {}

bool ObjectPath::means(const SceneObject& object) const {
    if (steps_.empty() || !isNamed(object, steps_.back())) return false;
    std::size_t left = steps_.size();
    // "WinPopup/Continue" fits Screen/WinPopup/Panel/Continue(copy): Continue matches, Panel is
    // passed over, WinPopup brings left to 0.
    for (const SceneObject* above = &object; above && left > 0; above = above->parent()) {
        if (isNamed(*above, steps_[left - 1])) --left;
    }
    return left == 0;
}

} // namespace skillet
