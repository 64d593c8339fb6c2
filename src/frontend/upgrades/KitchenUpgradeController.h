/// The upgrade screen: one tile for each item that the current restaurant has for sale, and a
/// marker on the one that is best bought next. It is rebuilt each time it is shown and after each
/// purchase.
#pragma once

#include "core/ItemCode.h"
#include "engine/Engine.h"

namespace skillet {

class KitchenUpgradeItem;
class Layout;
class Text;

class KitchenUpgradeController : public Component {
public:
    static inline Ref<KitchenUpgradeController>& instance = perRun<Ref<KitchenUpgradeController>>();

    /// The restaurant's number and its position.
    int resNo = 0;
    int resIndex = 0;
    /// How many of the restaurant's levels are open.
    int highestUnlockedLevel = 0;

    void ResetKitchenUpgradeStatus();
    /// Closes the screen and gives a level its own interface back.
    void DisableKitchenUpgrades();

    void describe(Fields& fields) override;

private:
    void onEnable() override;

    void findRestaurant();
    void fitTiles(int count);
    Ref<KitchenUpgradeItem> tileOf(itemNameInCode code) const;
    Ref<KitchenUpgradeItem> recommendedTile() const;
    void placeMarker();

    /// Its children are the tiles, and its parent is the room that they may take.
    Ref<Layout> kitchenUpgradeItems;
    Ref<SceneObject> recomendedObj;
    std::vector<itemNameInCode> recommendedList;
    Ref<Text> restaurantName;
    Ref<SceneObject> bgIphn;
    Ref<SceneObject> bgIpad;
    Ref<SceneObject> bgX;
    /// Shown from the second restaurant on.
    std::vector<Ref<SceneObject>> objcetsToEnable;
};

} // namespace skillet
