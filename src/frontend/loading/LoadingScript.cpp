/*
 * Carries a scene change from the request to the activation of the new scene. load stores the name
 * and puts up a screen, whose routine starts on its first frame, waits, loads in the background
 * and then allows the activation.
 */
#include "frontend/loading/LoadingScript.h"

#include "core/GameTimeManager.h"
#include "engine/animation/Animator.h"
#include "frontend/widgets/PopupReferences.h"

namespace skillet {
namespace {

constexpr float secondsBeforeLoading = 2;
constexpr float loadedProgress = 0.9f;

void setAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const auto& object : objects) object->setActive(active);
}

} // namespace

void LoadingScript::load(std::string_view scene) {
    SceneToBeLoaded = scene;
    // While a screen is up, a further call only replaces the name. That still redirects the change
    // during the two-second wait, because loadScene reads the name after it.
    if (!isLeavingScene()) Scene::instantiate(PopupReferences::instance->Loading)->setActive(true);
}

void LoadingScript::describe(Fields& fields) {
    FIELD(LoadingNew);
    FIELD(NewSetting);
    FIELD(iPad);
    FIELD(iPhone);
    FIELD(iPhoneX);
}

void LoadingScript::check() const {
    if (LoadingNew) LoadingNew->require({"Loading"});
}

void LoadingScript::onEnable() {
    showing = this;
}

Routine LoadingScript::loadScene() {
    if (NewSetting) showArtForDevice();
    if (LoadingNew) LoadingNew->play("Loading");
    AWAIT(Wait::seconds(secondsBeforeLoading));
    Log::error("scene to be loaded is {}", SceneToBeLoaded);
    Scene::loadInBackground(SceneToBeLoaded);
    AWAIT(Wait::until([] { return Scene::loadProgress() >= loadedProgress; }));
    Scene::allowActivation();
}

void LoadingScript::showArtForDevice() {
    const DeviceClass device = GameTimeManager::device;
    Log::error("device is {}", nameOf(device));
    setAllActive(iPad, device == DeviceClass::ipad);
    setAllActive(iPhone, device == DeviceClass::iphone);
    // Every class other than the two above gets this set, so an unforeseen device still has its
    // artwork and just one set is active.
    setAllActive(iPhoneX, device != DeviceClass::ipad && device != DeviceClass::iphone);
}

} // namespace skillet
