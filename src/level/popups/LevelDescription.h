/// The way from a result popup into another level.
#pragma once

#include "engine/Engine.h"

namespace skillet {

/// Creates the popup that describes and starts a level, when first needed, and keeps it.
class LevelDescription {
public:
    /// Chooses that global level and describes it under `parent`. A player without a life gets the
    /// no-lives popup instead.
    void show(int globalLevel, SceneObject* parent);

private:
    Ref<SceneObject> popup;
};

} // namespace skillet
