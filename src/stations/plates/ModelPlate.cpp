/*
 * Keeps a plate's dish as its first child object and exchanges the whole object when the dish
 * changes. showDish() and showTrashing() both begin by taking the dish off with liftDish(). The
 * first then destroys it and copies in the template for the new code, and the second sends it to
 * the bin, on a free carrier if there is one.
 */
#include "stations/plates/ModelPlate.h"

#include "core/audio/AudioController.h"
#include "engine/content/Template.h"
#include "engine/draw/Image.h"
#include "engine/tween/Tween.h"
#include "stations/FoodLooks.h"

#include <algorithm>

namespace skillet {
namespace {

constexpr float autoServeDelaySeconds = 0.2f;
constexpr float punchStrength = 0.1f;
constexpr float punchSeconds = 0.8f;

} // namespace

void ModelPlate::describe(Fields& fields) {
    PlateTapHandler::describe(fields);
    REQUIRED(carriers);
}

Routine ModelPlate::AutoServeOne() {
    AWAIT(Wait::seconds(autoServeDelaySeconds));
    // The base class is named explicitly, since a plain call would reach the override and start
    // this routine again.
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
    // Only a dish that is just its course's letter, such as "M", wobbles; "MD1" appears without
    // it.
    const bool isUndressed = productCode() == letterOf(course());
    if (isUndressed) Tween::punchScale(dish, Vec2{punchStrength}, punchSeconds);
}

Ref<SceneObject> ModelPlate::freeCarrier() const {
    for (const Ref<SceneObject>& carrier : carriers) {
        // The dish that showTrashing() hangs on a carrier reserves it, and switching that dish off
        // at the bin frees it again.
        if (std::ranges::none_of(carrier->children(), &SceneObject::isActive)) return carrier;
    }
    return {};
}

Routine ModelPlate::showTrashing() {
    const Ref<SceneObject> dish = liftDish();
    // With every carrier busy, the dish goes by itself and only the bin does not see it come.
    const Ref<SceneObject> carrier = freeCarrier();
    if (carrier) {
        carrier->setWorldPosition(object()->worldPosition());
        dish->setParent(carrier, true);
    }
    Tween::move(carrier ? carrier.get() : dish.get(), binPosition(), trashFlightSeconds);
    AWAIT(Wait::seconds(trashFlightSeconds));
    AudioController::play(Sound::Trash, object());
    dish->setActive(false);
    dish->destroy();
    if (!carrier) co_return;
    // The tween is ended before the carrier goes back to the plate, so that it cannot move the
    // carrier afterwards.
    Tween::kill(carrier);
    carrier->setWorldPosition(object()->worldPosition());
}

} // namespace skillet
