/// The stars of the level popup, with the key hung on the star that earns it.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class MedalDishes : public Component {
public:
    /// Shows the level that was just generated.
    void OnEnables();

    void describe(Fields& fields) override;
    void check() const override;

private:
    /// One for each star, with its filled look as its first child.
    std::vector<Ref<SceneObject>> dishes;
    Ref<SceneObject> medalIcon;
    Ref<SceneObject> rays;
};

} // namespace skillet
