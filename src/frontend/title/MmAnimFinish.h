/// Takes over from the title's opening animation, and makes the play button throb from then on.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class MmAnimFinish : public Component {
public:
    void DisableMyAnimator();

    void describe(Fields& fields) override;

private:
    Routine pulse();

    Ref<SceneObject> playBtn;
};

} // namespace skillet
