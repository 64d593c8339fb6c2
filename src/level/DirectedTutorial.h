/// The scene's step-by-step tutorial, as the level and the stations see it. While it runs,
/// `MainGameController::isNewTutFinished` is false and it works the stations itself.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class DirectedTutorial : public Component {
public:
    /// Set by the tutorial at its creation. Three restaurants have none.
    static inline Ref<DirectedTutorial>& instance = perRun<Ref<DirectedTutorial>>();

    /// Shows a step at once, if the scene has a tutorial.
    static void show(int id) {
        if (instance) instance->HandleTutorial(id, true, false, 0, {});
    }

    /// Shows or hides a step at once; or, with `delay`, shows it later and then runs `xx`.
    virtual void HandleTutorial(int id, bool operation, bool delay, float delaytime,
                                std::function<void()> xx) = 0;
};

} // namespace skillet
