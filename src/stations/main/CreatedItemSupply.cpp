/*
 * Fills a stove with a fresh copy of the raw or the cooked template, made as a child of the place
 * so that the copy can find its stove among its parents.
 */
#include "stations/main/CreatedItemSupply.h"

#include "core/SharedPreferences.h"
#include "engine/content/Template.h"
#include "engine/tween/Tween.h"
#include "stations/main/IngredientsCookHandler.h"

namespace skillet {
namespace {

constexpr float punchStrength = 0.1f;
constexpr float punchSeconds = 0.8f;

} // namespace

void CreatedItemSupply::describe(Fields& fields) {
    MainIngredientsHandler::describe(fields);
    REQUIRED(rawItem);
    REQUIRED(cookedItem);
}

void CreatedItemSupply::fillStove(SceneObject& place) {
    prefs().setInt(SharedPreferences::ActiveDishID, factoryID);
    const Ref<SceneObject> food = Scene::instantiate(FCselected ? cookedItem : rawItem, &place);
    food->name = place.name + "-" + food->name;
    if (!FCselected) Tween::punchScale(food, Vec2{punchStrength}, punchSeconds);
    const Ref<IngredientsCookHandler> item = food->get<IngredientsCookHandler>();
    // Set before switchOn, because the item picks its looks, dial and cooking time by it when it
    // is enabled.
    item->dishID = factoryID;
    item->switchOn(nullptr, FCselected);
}

} // namespace skillet
