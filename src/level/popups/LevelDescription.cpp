/*
 * Turns a global level number into the static choices of restaurant and level, then shows the
 * description popup, which is created once and reused.
 */
#include "level/popups/LevelDescription.h"

#include "core/GameData.h"
#include "frontend/levels/NewLevelPopup.h"
#include "frontend/map/ResSceneControler.h"
#include "frontend/widgets/PopupReferences.h"

namespace skillet {

void LevelDescription::show(int globalLevel, SceneObject* parent) {
    if (!NewLevelPopup::requireLife(parent)) return;
    // This is a place in the order of unlocking, so it must pass through `restaurantUnlockOrder`
    // to become a restaurant.
    const int position = GameData::positionOfGlobalLevel(globalLevel);
    ResSceneControler::chooseRestaurant(GameData::restaurantUnlockOrder.at(position));
    NewLevelPopup::levelNum = globalLevel;
    NewLevelPopup::resLevel = GameData::levelInRestaurant(globalLevel);
    if (!popup) popup = Scene::instantiate(PopupReferences::instance->LevelDescPopup, parent);
    popup->setActive(true);
}

} // namespace skillet
