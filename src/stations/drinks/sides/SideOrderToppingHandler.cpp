/*
 * Makes the topping's sprite opaque, once and on its first frame, if the level being played has
 * reached the restaurant's side-order unlock level; below it the sprite keeps the alpha it was
 * given.
 */
#include "stations/drinks/sides/SideOrderToppingHandler.h"

#include "core/GameData.h"
#include "engine/draw/Image.h"
#include "frontend/levels/NewLevelPopup.h"
#include "level/MainGameController.h"

namespace skillet {

void SideOrderToppingHandler_8::onFirstFrame() {
    const int restaurant = MainGameController::Instance->selectdRes;
    if (NewLevelPopup::resLevel >= GameData::SideOrderUnlockLevel.at(restaurant))
        object()->get<Sprite>()->color.a = 1;
}

} // namespace skillet
