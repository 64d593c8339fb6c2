/// The "x3", "x4" and "x5" that burst at one seat. Each exists twice, so that two can overlap.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class ComboEffect : public Component {
public:
    void PlayAnim(int comboCount);

    void describe(Fields& fields) override;

private:
    std::vector<Ref<SceneObject>> x3;
    std::vector<Ref<SceneObject>> x4;
    std::vector<Ref<SceneObject>> x5;
};

/// Lets an effect's animation hide it at its end.
class ComboAnimHelper : public Component {
public:
    void DisableMe() { object()->setActive(false); }

    void describe(Fields& fields) override { OPERATION(DisableMe); }
};

} // namespace skillet
