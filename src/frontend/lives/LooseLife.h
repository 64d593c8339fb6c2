/// Asks whether the player really wants to leave a running level, which costs a life. The pause
/// panel shows it in its own place and gets that place back on a refusal.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class LooseLife : public Component {
public:
    void OKButtonPressed();
    void CrossPressed();

    void describe(Fields& fields) override;

private:
    void onEnable() override;

    Ref<SceneObject> ChefPad;
    Ref<SceneObject> ChefPhone;
    Ref<SceneObject> ChefX;
};

} // namespace skillet
