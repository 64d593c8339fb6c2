/// The loading screen, through which every scene change goes. One screen serves one change: it
/// starts when it first becomes active and goes away with the old scene.
#pragma once

#include "engine/Engine.h"

namespace skillet {

class Animator;

class LoadingScript : public Component {
public:
    /// Set before a screen is shown. After the change it names the running scene.
    static inline std::string& SceneToBeLoaded = perRun<std::string>();

    /// Names the next scene and shows a copy of the scene's loading template.
    static void load(std::string_view scene);
    /// Whether a loading screen is up, which means that the player has left the running scene.
    static bool isLeavingScene() { return showing != nullptr; }

    void describe(Fields& fields) override;
    void check() const override;

private:
    static inline Ref<LoadingScript>& showing = perRun<Ref<LoadingScript>>();

    void onEnable() override;
    void onFirstFrame() override { start(loadScene()); }

    Routine loadScene();
    void showArtForDevice();

    Ref<Animator> LoadingNew;
    /// Whether the art below is switched by device class.
    bool NewSetting = false;
    std::vector<Ref<SceneObject>> iPad;
    std::vector<Ref<SceneObject>> iPhone;
    std::vector<Ref<SceneObject>> iPhoneX;
};

} // namespace skillet
