/// The map's way to the promotion: a button that is there only while one is ready.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class CustomAdButton : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onUpdate() override;
    void Show();

    Ref<SceneObject> button;
};

} // namespace skillet
