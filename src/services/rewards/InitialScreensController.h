/// Leads through the map's first visit of a day: the returner's reward, the calendar, then the
/// latest restaurant. Each popup asks for the next step when it is done, and each step waits until
/// no other popup or tip shows. Nothing happens before the second welcome gift is claimed.
#pragma once

#include "core/SharedPreferences.h"
#include "engine/Engine.h"

namespace skillet {

class InitialScreensController : public Component {
public:
    static inline Ref<InitialScreensController>& instance = perRun<Ref<InitialScreensController>>();

    /// The entry that holds 1 once the second welcome gift is claimed.
    static constexpr const SavedKey& unlockedKey = SharedPreferences::secondLevelGiftOpened;

    /// `OpenPopups`, in a scene that has a controller.
    static void moveOn();
    void OpenPopups();

    void describe(Fields& fields) override;

private:
    void onCreate() override { instance = this; }
    void onFirstFrame() override;

    Routine beginAfterTutorial();
    Routine feedback();
    Routine pause();

    /// Takes every tap between two steps.
    Ref<SceneObject> block;
    int counter = 0;
    /// The returner's popup was shown.
    bool waitfirst = false;
};

} // namespace skillet
