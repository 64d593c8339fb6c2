/// Flies a key that has just been won from its level to the key counter of the level list.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class MedalAnimator : public Component {
public:
    /// Where the next flight starts.
    void SetMoveTarget(SceneObject* keyIcon) { medalBtnPos = keyIcon; }
    bool isMovementAvailable() const { return medalBtnPos != nullptr; }
    void moveTobar();

    void describe(Fields& fields) override;

private:
    void onDisable() override;

    Ref<SceneObject> medalBtnPos;
    Ref<SceneObject> medalImg;
    Ref<SceneObject> finalPos;
    float lerpTime = 0.8f; ///< seconds
    float initSize = 1.8f;
    float destSize = 1;
};

} // namespace skillet
