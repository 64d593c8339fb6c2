#include "stations/plates/ModelPlate.h"

#include "core/audio/AudioController.h"
#include "engine/content/Template.h"
#include "engine/draw/Image.h"
#include "engine/tween/Tween.h"
#include "stations/FoodLooks.h"

namespace skillet {
namespace {

constexpr float autoServeDelaySeconds = 0.2f;
constexpr float punchStrength = 0.1f;
constexpr float punchSeconds = 0.8f;

} // namespace

void ModelPlate::describe(Fields& fields) {
    PlateTapHandler::describe(fields);
    REQUIRED(carrier);
}

Routine ModelPlate::AutoServeOne() {
    AWAIT(Wait::seconds(autoServeDelaySeconds));
    PlateTapHandler::AutoServe();
}

std::string ModelPlate::iconName() const {
    return object()->getInChildren<ProductManager>()->ProductName;
}

Ref<SceneObject> ModelPlate::liftDish() {
    Ref<SceneObject> dish = object()->child(0);
    if (dish) dish->setParent(nullptr, true);
    return dish;
}

void ModelPlate::showDish(const Picture* /*look*/) {
    if (const Ref<SceneObject> old = liftDish()) {
        old->setActive(false);
        old->destroy();
    }
    object()->get<Sprite>()->setEnabled(isEmpty());
    if (isEmpty()) return;
    const std::string model = kitchenResource(restaurant_, "Ingredients/" + productCode());
    const Ref<SceneObject> dish = Scene::instantiate(content().get<Template>(model), object());
    const bool isUndressed = productCode() == letterOf(course());
    if (isUndressed) Tween::punchScale(dish, Vec2{punchStrength}, punchSeconds);
}

Routine ModelPlate::showTrashing() {
    const Ref<SceneObject> dish = liftDish();
    carrier->setWorldPosition(object()->worldPosition());
    dish->setParent(carrier, true);
    Tween::move(carrier, binPosition(), trashFlightSeconds);
    AWAIT(Wait::seconds(trashFlightSeconds));
    AudioController::play(Sound::Trash, object());
    dish->setActive(false);
    dish->destroy();
    Tween::kill(carrier);
    carrier->setWorldPosition(object()->worldPosition());
}

} // namespace skillet
