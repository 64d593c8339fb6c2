/*
 * Fits the camera and the backgrounds to the shape of the screen. The first frame finds the device
 * class, publishes it and calls `SetScreenAspect`, which frames the scene and picks among three
 * backgrounds as the content flags ask. With `testing` on, each update compares the class again
 * and repeats all this when it has changed.
 */
#include "core/CameraController.h"

#include "core/GameTimeManager.h"
#include "engine/draw/Camera.h"

namespace skillet {
namespace {

struct Framing {
    float halfHeight; ///< in world units
    float centreY;
};

// Both framings keep nearly the same lower edge: 1.06 - 6.14 = -5.08 on tablets and -5.05 on
// phones. Tablets gain their extra height at the top.
constexpr Framing tabletFraming{6.14f, 1.06f};
constexpr Framing phoneFraming{5.05f, 0};

/// In pixels of a screen that is 750 high.
float referenceWidth(DeviceClass device) {
    switch (device) {
    case DeviceClass::ipad: return 1095;
    case DeviceClass::iphoneLarge: return 1500;
    case DeviceClass::iponexLarge: return 1583;
    case DeviceClass::iphoneX: return 1666;
    default: return 1334;
    }
}

// An unset reference is skipped, so a scene may leave out pictures that it does not have.
void show(SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}

} // namespace

DeviceClass CameraController::CheckDeviceType() {
    const Vec2 size = Screen::size();
    return deviceClassOf(static_cast<int>(size.x), static_cast<int>(size.y));
}

void CameraController::describe(Fields& fields) {
    FIELD(testing);
    FIELD(isStory);
    FIELD(DontSetScreen);
    FIELD(SetNewbg);
    FIELD(height);
    FIELD(ipadBg);
    FIELD(IphoneBg);
    FIELD(IphoneXBg);
    FIELD(Img1);
    FIELD(Img2);
}

void CameraController::check() const {
    if (!object()->get<Camera>()) throw ValueError("needs a Camera on its object");
    if (height <= 0) throw ValueError("height must be above 0");
}

void CameraController::onCreate() {
    instance = this;
}

void CameraController::onFirstFrame() {
    // Published before the framing starts, and stored in `device`, which the choice of backgrounds
    // reads without checking the screen again.
    GameTimeManager::device = device = CheckDeviceType();
    SetScreenAspect();
}

void CameraController::onUpdate() {
    if (testing && CheckDeviceType() != device) onFirstFrame();
}

void CameraController::SetScreenAspect() {
    if (!isStory && !DontSetScreen) frameScene();
    // Has to follow `frameScene`, whose choice it overrides: on an iphoneX that shows `IphoneBg`,
    // and this hides it again in favour of `IphoneXBg`.
    if (SetNewbg) chooseAmongThreeBackgrounds();
}

void CameraController::frameScene() {
    device = CheckDeviceType();
    const bool tablet = isTablet(device);
    const Framing framing = tablet ? tabletFraming : phoneFraming;
    const Ref<Camera> camera = object()->get<Camera>();
    camera->orthographicSize = framing.halfHeight;
    // The width comes from the class, not from the real screen: 1334 / 750 is about 1.78 and a
    // tablet's 1095 / 750 is 1.46. `check` refuses a height of 0, which would break the division.
    camera->aspect = referenceWidth(device) / height;
    object()->position = {0, framing.centreY};
    // Only hides; the other picture stays as content set it.
    show(tablet ? Img2 : Img1, false);
    show(ipadBg, tablet);
    show(IphoneBg, !tablet);
}

void CameraController::chooseAmongThreeBackgrounds() {
    const bool narrowPhone = device == DeviceClass::iphone;
    show(ipadBg, isTablet(device));
    show(IphoneBg, narrowPhone);
    show(IphoneXBg, !isTablet(device) && !narrowPhone);
}

} // namespace skillet
