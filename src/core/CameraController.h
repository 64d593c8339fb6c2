/// Sits on a scene's camera. It finds the device class, publishes it in `GameTimeManager::device`,
/// and frames the scene and chooses its background to suit.
#pragma once

#include "core/DeviceClass.h"
#include "engine/Engine.h"

namespace skillet {

class CameraController : public Component {
public:
    /// The controller of the running scene.
    static inline Ref<CameraController>& instance = perRun<Ref<CameraController>>();

    /// The class of the screen as it is now.
    static DeviceClass CheckDeviceType();

    void SetScreenAspect();

    void describe(Fields& fields) override;
    void check() const override;

    /// The class found last.
    DeviceClass device = DeviceClass::unknown;

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onUpdate() override;

    void frameScene();
    void chooseAmongThreeBackgrounds();

    // NOLINTBEGIN(readability-identifier-naming): the scenes set these fields by name.
    /// Follows a window that is resized.
    bool testing = false;
    /// Either of these leaves the camera as content set it.
    bool isStory = false;
    bool DontSetScreen = false;
    /// Screens wider than 16:9 get `IphoneXBg`.
    bool SetNewbg = false;
    /// With the width of the device class, it gives the camera's aspect.
    float height = 750;
    Ref<SceneObject> ipadBg;
    Ref<SceneObject> IphoneBg;
    Ref<SceneObject> IphoneXBg;
    Ref<SceneObject> Img1; ///< hidden on phones
    Ref<SceneObject> Img2; ///< hidden on tablets
    // NOLINTEND(readability-identifier-naming)
};

} // namespace skillet
