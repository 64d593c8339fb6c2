/*
 * Builds the grid of tiles for the current restaurant. Enabling the screen hides all tiles, then
 * the reset shows and fills those with an item for sale, sizes the grid to their number and places
 * the marker. The marker comes last because it considers only active tiles that already know
 * whether they are unlocked. ItemInfoController repeats the reset after a purchase.
 */
#include "frontend/upgrades/KitchenUpgradeController.h"

#include "core/GameData.h"
#include "core/audio/AudioController.h"
#include "engine/draw/Text.h"
#include "engine/ui/Layout.h"
#include "frontend/map/ResSceneControler.h"
#include "frontend/upgrades/KitchenUpgradeItem.h"
#include "frontend/widgets/DeviceArt.h"
#include "level/MainGameController.h"

#include <algorithm>

namespace skillet {
namespace {

/// The first restaurant's last level unlocks nothing.
constexpr int levelsCountedInFirstRestaurant = 14;
constexpr int mostTilesInTwoRows = 10;
// Caps the tile size, so that a few items do not swell to fill the room.
constexpr Vec2 largestTile{236, 250};

} // namespace

void KitchenUpgradeController::describe(Fields& fields) {
    REQUIRED(kitchenUpgradeItems);
    REQUIRED(recomendedObj);
    REQUIRED(recommendedList);
    REQUIRED(restaurantName);
    REQUIRED(bgIphn);
    REQUIRED(bgIpad);
    REQUIRED(bgX);
    FIELD(objcetsToEnable);
    OPERATION(ResetKitchenUpgradeStatus);
    OPERATION(DisableKitchenUpgrades);
}

void KitchenUpgradeController::onEnable() {
    instance = this;
    showForDevice(bgIpad, bgIphn, bgX);
    // The reset only switches tiles on, so those of a restaurant shown earlier would stay without
    // this.
    for (const auto& tile : kitchenUpgradeItems->object()->children()) tile->setActive(false);
    ResetKitchenUpgradeStatus();
}

// On the map the player's choice counts; otherwise the running level tells the restaurant, so one
// of the two controllers has to exist.
void KitchenUpgradeController::findRestaurant() {
    const bool onMap = ResSceneControler::Instance != nullptr;
    resNo = onMap ? ResSceneControler::resID : MainGameController::Instance->selectdRes;
    resIndex = onMap ? ResSceneControler::resIndex : MainGameController::Instance->resIndex;
    const int counted =
        resIndex == 0 ? levelsCountedInFirstRestaurant : GameData::LevelsInRestaurants.at(resIndex);
    highestUnlockedLevel = GameData::countOpenLevels(resNo, counted);
}

void KitchenUpgradeController::ResetKitchenUpgradeStatus() {
    findRestaurant();
    const Restaurant& restaurant = GameData::restaurantAt(resIndex);
    restaurantName->text = restaurant.restaurantName;
    for (const auto& extra : objcetsToEnable) extra->setActive(resIndex != 0);

    int shown = 0;
    for (const KitchenUpgradeInfo* info : restaurant.kitchenUpgrades.forSale()) {
        const Ref<KitchenUpgradeItem> tile = tileOf(info->itemmNameInCode);
        // An item without a tile in the scene is passed over and takes no room in the grid.
        if (!tile) continue;
        tile->object()->setActive(true);
        tile->SetUpUpgradeItem(*info, resIndex, highestUnlockedLevel);
        ++shown;
    }
    fitTiles(shown);
    placeMarker();
}

void KitchenUpgradeController::fitTiles(int count) {
    // Ten tiles make 2 rows of 5. Eleven make 3 rows, and (11 + 2) / 3 rounds down to 4 columns.
    // With no tiles the result would be 0, so at least one column is kept for the division below.
    const int rows = count > mostTilesInTwoRows ? 3 : 2;
    const int columns = std::max(1, (count + rows - 1) / rows);
    const SceneObject* grid = kitchenUpgradeItems->object();
    // Each cell gets an equal share of the parent, less the spacing. A room of 1000 by 500 with 5
    // columns, 2 rows and a spacing of 10 gives tiles of 190 by 240.
    const Vec2 cell =
        grid->parent()->rect().size() / Vec2(columns, rows) - kitchenUpgradeItems->spacing;
    for (const auto& tile : grid->children()) {
        tile->size = {std::min(cell.x, largestTile.x), std::min(cell.y, largestTile.y)};
    }
    kitchenUpgradeItems->columns = columns;
    // Runs last, since it needs the new sizes and the column count.
    kitchenUpgradeItems->arrange();
}

// Children without the tile component are skipped. The result is null if no tile has the code, and
// callers test for that.
Ref<KitchenUpgradeItem> KitchenUpgradeController::tileOf(itemNameInCode code) const {
    for (const auto& child : kitchenUpgradeItems->object()->children()) {
        const Ref<KitchenUpgradeItem> tile = child->get<KitchenUpgradeItem>();
        if (tile && tile->TechnicalName == code) return tile;
    }
    return {};
}

// Looks for the lowest upgrade level first and for the list's order second: if the first entry is
// at level 1 and the second at 0, the second wins. Null when each listed item is locked, fully
// upgraded or not shown.
Ref<KitchenUpgradeItem> KitchenUpgradeController::recommendedTile() const {
    for (int level = 0; level < maxUpgradeLevel; ++level) {
        for (const itemNameInCode code : recommendedList) {
            const Ref<KitchenUpgradeItem> tile = tileOf(code);
            const bool onSale = tile && tile->object()->isActive() && tile->isUnlocked();
            if (onSale && GameData::upgradeLevel(code, resIndex) == level) return tile;
        }
    }
    return {};
}

void KitchenUpgradeController::placeMarker() {
    const Ref<KitchenUpgradeItem> tile = recommendedTile();
    if (tile) {
        recomendedObj->setParent(tile->object());
        Log::error("setting recomended image to {}", nameOf(tile->TechnicalName));
    }
    // Without a recommendation the marker is hidden but keeps its last parent.
    recomendedObj->setActive(tile != nullptr);
}

void KitchenUpgradeController::DisableKitchenUpgrades() {
    AudioController::click();
    if (MainGameController::Instance) MainGameController::Instance->CrossClicked();
    object()->setActive(false);
}

} // namespace skillet
