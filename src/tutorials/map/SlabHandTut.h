/// Points a hand at the last level of its row whose key is missing, whenever no tip is showing.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class LevelButtonConfig;

class SlabHandTut : public Component {
public:
    void describe(Fields& fields) override;
    void check() const override;

    /// The level list sets it on one of its rows.
    bool activateTut = false;

private:
    void onUpdate() override;

    std::vector<Ref<SceneObject>> tuts;
    std::vector<Ref<LevelButtonConfig>> myLbcs;
};

} // namespace skillet
