/// Pauses and resumes the level, and lets the player leave it. A pause stops scaled time and mutes
/// everything; the panel's own motions run on real time.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class BoostersControl;

class PauseManager : public Component {
public:
    /// Absent outside a restaurant.
    static inline Ref<PauseManager>& Instance = perRun<Ref<PauseManager>>();

    void PauseGame();
    /// Neither counted nor muted.
    void PauseGameForTutorial();
    void UnPauseGame();
    void CrossPressed();
    void QuitPressed();

    void describe(Fields& fields) override;
    void check() const override;

    bool isPaused = false;
    Ref<SceneObject> pausePopUp;
    /// The booster panel on the pause panel.
    Ref<BoostersControl> BC;

private:
    void onCreate() override;
    void onFirstFrame() override;

    void GemsPressed();
    Routine QuitGame();

    Ref<SceneObject> canvas;
    Ref<SceneObject> pausePlane;
    Ref<SceneObject> LooseLifePopup;
};

} // namespace skillet
