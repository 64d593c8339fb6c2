/// A short way to name an object: the end of its path, without "(copy)" and without any steps in
/// the middle that do not matter, as in "WinPopup/Continue".
#pragma once

#include "engine/scene/SceneObject.h"

namespace skillet {

class ObjectPath {
public:
    /// The text has to outlive it.
    explicit ObjectPath(std::string_view text);

    bool means(const SceneObject& object) const;

private:
    std::vector<std::string_view> steps_;
};

} // namespace skillet
