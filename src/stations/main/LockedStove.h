/// The cover over a station that the player does not have yet. It removes itself when the station
/// behind it is shown.
#pragma once

#include "engine/Engine.h"

namespace skillet {

/// Looks once, just after the scene has started.
class LockedStove : public Component {
public:
    void describe(Fields& fields) override { REQUIRED(OriginalStove); }

protected:
    void uncoverIfShown() {
        if (OriginalStove->isActive()) object()->setActive(false);
    }

private:
    static constexpr float settleSeconds = 0.03f;

    void onFirstFrame() override {
        after(Wait::seconds(settleSeconds), [this] { uncoverIfShown(); });
    }

    Ref<SceneObject> OriginalStove;
};

/// Keeps looking, for a station that may appear during the level.
class LockedStoveForSeafoodRestaurant : public LockedStove {
private:
    void onUpdate() override { uncoverIfShown(); }
};

} // namespace skillet
