/*
 * Sets what each holder in the scene shows, from the saved progress, when the unlocker is created.
 * Ingredients depend on the number of open levels, machines on their upgrade level.
 */
#include "frontend/upgrades/ItemUnlocker.h"

#include "core/GameData.h"

#include <ranges>

namespace skillet {

void UnlockHolder::describe(Fields& fields) {
    REQUIRED(itemToCheck);
    FIELD(itemsToUnlock);
    FIELD(itemLocks);
}

void IngredientsUnlockHolder::unlock() {
    // A holder without items keeps its covers too.
    if (itemsToUnlock.empty()) return;
    for (SceneObject* item : itemsToUnlock) item->setActive(true);
    for (SceneObject* lock : itemLocks) lock->setActive(false);
}

// Level 2 shows the first two units and removes the first two covers; shorter lists simply end
// sooner. Units beyond the level are left as they are, so the scene must start with them hidden.
void MachineUnlockHolder::showUpgrade(int level) {
    if (level < 1 || level > maxUpgradeLevel) {
        for (SceneObject* unit : itemsToUnlock) unit->setActive(false);
        return;
    }
    for (SceneObject* unit : itemsToUnlock | std::views::take(level)) unit->setActive(true);
    for (SceneObject* lock : itemLocks | std::views::take(level)) lock->setActive(false);
}

void ItemUnlocker::describe(Fields& fields) {
    REQUIRED(resNumber);
}

// onCreate uses the position as an index without testing it, so a number without one is refused
// here.
void ItemUnlocker::check() const {
    if (GameData::positionOf(resNumber) < 0) throw ValueError("resNumber is not a restaurant");
}

void ItemUnlocker::onCreate() {
    const int position = GameData::positionOf(resNumber);
    const int openLevels =
        GameData::countOpenLevels(resNumber, GameData::LevelsInRestaurants.at(position));
    const UnlockItem& thresholds = GameData::restaurantAt(position).itemUnlocks;

    for (const auto& holder : Scene::findComponents<IngredientsUnlockHolder>()) {
        if (openLevels >= thresholds.unlockLevelOf(holder->itemToCheck)) holder->unlock();
    }
    for (const auto& holder : Scene::findComponents<MachineUnlockHolder>())
        holder->showUpgrade(GameData::upgradeLevel(holder->itemToCheck, position));
}

} // namespace skillet
