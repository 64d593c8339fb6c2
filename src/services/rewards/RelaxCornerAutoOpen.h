/// Opens the relax corner when the map has not been touched for a while, then leaves the player
/// alone for `GameTimeManager`'s cool-down. It never opens while a tip or a popup shows.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class RelaxCornerAutoOpen : public Component {
public:
    static inline Ref<RelaxCornerAutoOpen>& instance = perRun<Ref<RelaxCornerAutoOpen>>();

    /// Counts the idle time from now, unless the cool-down runs.
    void Restart();

    void describe(Fields& fields) override;

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onUpdate() override;

    Routine Timer();

    Ref<SceneObject> RC;
};

} // namespace skillet
