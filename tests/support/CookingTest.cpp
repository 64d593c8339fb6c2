/*
 * Takes control of a level's orders, targets and patience, and then cooks in it through taps. The
 * lookups turn a course and a place into the supply, stove or plate of the running scene, and a
 * whole dish is made by chaining them. A level must be open before any of these lookups is used.
 */
#include "support/CookingTest.h"

#include "core/GameData.h"
#include "engine/draw/Image.h"
#include "level/delivery/Serving.h"

namespace skillet {

LevelChoice CookingTest::lastLevel(int restaurant) {
    // Levels count from 0, so a restaurant with 40 levels ends with level 39.
    return {restaurant, GameData::LevelsInRestaurants.at(GameData::positionOf(restaurant)) - 1};
}

Course CookingTest::courseOfDish(std::string_view dish) {
    return dish.starts_with('M') ? Course::Main : Course::Entree;
}

void CookingTest::open(const LevelChoice& choice, const std::vector<std::string>& orders,
                       const PreferenceEntries& entries) {
    play(choice, entries);
    takeOver(orders);
}

void CookingTest::takeOver(const std::vector<std::string>& orders) {
    // Two orders for four customers are dealt as first, second, second, second. The list must hold
    // at least one order.
    for (std::size_t i = 0; i < GameData::customersOrder.size(); ++i)
        GameData::customersOrder[i] = orders.at(std::min(i, orders.size() - 1));
    TargetHandler::burn = TargetHandler::trash = TargetHandler::nlc = TargetHandler::unset;
    TargetHandler::coins = 100000;
    game->run(1.5f);
    MainGameController::StopTimeAndPatience(true);
}

Ref<MainIngredientsHandler> CookingTest::supply(int kind) {
    for (const auto& candidate : Scene::findComponents<MainIngredientsHandler>()) {
        // A kitchen without this kind gives an empty reference, which the caller has to allow for.
        if (candidate->kind() == kind) return candidate;
    }
    return {};
}

Ref<CookingWareHandler> CookingTest::stove(Course course, int place) {
    const auto& places = supply(course == Course::Main ? MainItem : EntreeItem)->places();
    return places.at(place)->getInParents<CookingWareHandler>();
}

Ref<PlateTapHandler> CookingTest::plate(Course course, int place) {
    // Main plates begin at 1 and the others at 4: place 2 of Main is readyP3, and place 0 of
    // Entree is readyP4.
    const int slot = (course == Course::Main ? 1 : 4) + place;
    return Scene::find("readyP" + std::to_string(slot))->get<PlateTapHandler>();
}

std::string CookingTest::foodLook(Course course) {
    return stove(course)->item()->object()->find("Food")->get<Sprite>()->picture->name;
}

void CookingTest::press(const SceneObject* object) {
    EXPECT_TRUE(game->tryTap(object)) << object->path();
}

Ref<IngredientsCookHandler> CookingTest::startCooking(Course course) {
    press(supply(course == Course::Main ? MainItem : EntreeItem));
    return stove(course)->item();
}

float CookingTest::awaitState(const Ref<IngredientsCookHandler>& item, State state) {
    const float start = Time::now();
    EXPECT_TRUE(game->runUntil([&] { return item->state() == state; }, 120));
    return Time::now() - start;
}

void CookingTest::make(const std::string& dish) {
    const Course course = courseOfDish(dish);
    const auto base = supply(course == Course::Main ? MainBase : EntreeBase);
    const auto item = startCooking(course);
    awaitState(item, State::Cooked);
    // The base goes down before the item if its station can act by now. Otherwise it can follow
    // the item, once the plate reports that it needs a topping.
    if (base && base->canAct()) press(base);
    press(item);
    if (plate(course)->stage() == PlateStage::NeedsTopping) press(base);
    // After the course letter, each pair of characters names one ingredient: M0102 presses
    // Cooking/M01 and then Cooking/M02.
    for (std::size_t i = 1; i < dish.size(); i += 2)
        press(Scene::find("Cooking/" + dish.substr(0, 1) + dish.substr(i, 2)));
}

void CookingTest::awaitOrder(const std::string& dish) {
    EXPECT_TRUE(game->runUntil([&] { return Serving::chooseCustomer(dish) != nullptr; }, 60))
        << dish;
}

} // namespace skillet
