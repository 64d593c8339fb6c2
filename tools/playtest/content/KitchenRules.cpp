/*
 * Checks a restaurant's menu tables and the touch areas of the scene that is running. `checkMenu`
 * gathers the faults of orders, upgrades and the lesson's prices in a set, then adds them to the
 * caller's list under the restaurant's name. `checkTouchAreas` reads the live scene instead, so a
 * kitchen has to be opened first, which is what `openFullKitchen` does.
 */
#include "core/GameData.h"
#include "engine/input/PointerTarget.h"
#include "harness/Progress.h"
#include "harness/Simulation.h"
#include "level/MainGameController.h"
#include "level/customers/CustomerOrderData.h"
#include "level/generator/ReachedItems.h"
#include "playtest/content/ExpectedOrders.h"
#include "playtest/content/Rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace skillet {
namespace {

constexpr int largestOrder = 4;
// The map's lesson buys the first upgrade of these two.
constexpr ItemCode lessonUpgrades[] = {ItemCode::MB, ItemCode::MP};
constexpr int lessonOpenLevels = 4;
constexpr int lessonCoins = 600;
// In world units.
const Rect playArea{{-8.25f, -5.05f}, {8.25f, 5.05f}};
constexpr float smallestTouch = 1;
constexpr float tolerance = 0.04f;

void checkOrders(const Restaurant& menu, std::set<std::string>& faults) {
    const CustomerOrderData& orders = *MainGameController::Instance->OrderData;
    // The level is one past the last index, so the pools hold whatever the restaurant has reached
    // by its end.
    const ReachedItems everything{menu.restaurantNumber, static_cast<int>(menu.levels.size())};
    for (int size = 1; size <= largestOrder; ++size) {
        for (const std::string& code : everything.pool(menu, size)) {
            if (!orders.find(code)) faults.insert(code + " is in a pool but not in orders.xml");
            // Many codes share a part, and the set keeps one line for a part without a price
            // however often it turns up.
            for (const ItemCode item : partsOf(code)) {
                if (!menu.kitchenUpgrades.find(item))
                    faults.insert(fmt::format("{} has no price", nameOf(item)));
            }
        }
    }
}

void checkUpgrades(const Restaurant& menu, std::set<std::string>& faults) {
    for (const KitchenUpgradeInfo* item : menu.kitchenUpgrades.forSale()) {
        if (item->unlockAtLevel >= std::ssize(menu.levels))
            faults.insert(item->itemName + " goes on sale too late");
        // Index 0 of `Levels` is the state before any upgrade, so upgrade 1 compares entries 1 and
        // 0. One changed effect is enough; an item without effects is reported for each upgrade.
        for (int level = 1; level <= maxUpgradeLevel; ++level) {
            const auto changes = [level](const UpgradeEffectInGame& effect) {
                return effect.Levels.at(level) != effect.Levels.at(level - 1);
            };
            if (std::ranges::none_of(item->Effect, changes))
                faults.insert(fmt::format("upgrade {} of {} does nothing", level, item->itemName));
        }
    }
}

bool canAffordLesson(const Restaurant& menu) {
    int coins = 0;
    for (const ItemCode code : lessonUpgrades) {
        const KitchenUpgradeInfo* item = menu.kitchenUpgrades.find(code);
        // The null check has to come first, as the other two conditions read through the pointer.
        if (!item || !item->isForSale() || item->unlockAtLevel > lessonOpenLevels) return false;
        coins += item->upgradePrices.front();
    }
    return coins <= lessonCoins;
}

float shorterSide(const Rect& rect) {
    return std::min(rect.size().x, rect.size().y);
}

} // namespace

void checkMenu(int restaurant, Problems& problems) {
    const Restaurant& menu = GameData::restaurant(restaurant);
    std::set<std::string> faults;
    checkOrders(menu, faults);
    checkUpgrades(menu, faults);
    if (restaurant == GameData::FirstRestaurantIndex && !canAffordLesson(menu))
        faults.insert("the upgrades of the map's lesson cannot be bought in time");
    for (const std::string& fault : faults) problems.push_back(menu.restaurantName + ": " + fault);
}

void openFullKitchen(Simulation& game, int restaurant) {
    // The level is counted from 0, so the last one is the number of levels less one. That number
    // is looked up by the restaurant's position, not by its own number.
    const LevelChoice last{restaurant,
                           GameData::LevelsInRestaurants.at(GameData::positionOf(restaurant)) - 1};
    writeReplayProgress(last);
    startLevel(game, last);
    game.run(1);
}

void checkTouchAreas(Problems& problems) {
    // Food and coins that are not there yet count too.
    const auto isInUse = [](const SceneObject& object) {
        // An inactive object counts if it has no parent or its parent is active in the scene. One
        // that is hidden only because something above it is inactive does not.
        return object.isActiveInScene() ||
               (!object.isActive() && (!object.parent() || object.parent()->isActiveInScene()));
    };
    std::vector<std::pair<Ref<SceneObject>, Rect>> earlier;
    for (const auto& area : Scene::findComponents<TapArea>()) {
        const Ref<SceneObject> object = area->object();
        if (!isInUse(*object)) continue;
        const auto report = [&](std::string_view fault) {
            problems.push_back(
                fmt::format("{}: the touch area of {} {}", Scene::name(), object->path(), fault));
        };
        const Rect rect = object->worldTransform().bounds(Rect::around(area->offset, area->size));
        // With the tolerance, a side of 0.97 passes and one of 0.95 is reported.
        if (shorterSide(rect) < smallestTouch - tolerance) report("is too small");
        // Clipping to the play area must leave the size as it was. An area from x = 8 to 9 keeps
        // only 0.25 of its width, because the play area ends at 8.25.
        if (glm::distance(rect.intersection(playArea).size(), rect.size()) > tolerance)
            report("is off a tablet's screen");
        // Comparing with the earlier areas alone visits each pair once. An area inside an earlier
        // object may overlap it, and so may neighbours whose shared strip is no wider than the
        // tolerance.
        for (const auto& [other, otherRect] : earlier) {
            if (!object->isWithin(other) && shorterSide(rect.intersection(otherRect)) > tolerance)
                report("overlaps that of " + other->path());
        }
        earlier.emplace_back(object, rect);
    }
}

} // namespace skillet
