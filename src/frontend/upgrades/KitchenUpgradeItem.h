/// One tile of the upgrade screen, and the lock cover that melts off it the first time that it is
/// seen unlocked. A tile serves its item code in whichever restaurant the screen shows.
#pragma once

#include "core/data/KitchenUpgrades.h"
#include "engine/Engine.h"

namespace skillet {

class Animator;
class CanvasGroup;
class Image;
class ItemInfoController;
class KitchenUpgradeUnlockItem;
class Text;

class KitchenUpgradeItem : public Component {
public:
    itemNameInCode TechnicalName = itemNameInCode::M;

    void SetUpUpgradeItem(const KitchenUpgradeInfo& info, int position, int openLevels);
    bool isUnlocked() const { return unlocked; }
    /// Takes the cover off and shows the item with its stars.
    void UnlockItem();
    /// The tile's button: opens the offer, or says why there is none.
    void OpenKitchenUpgradeInfoPopup();

    void describe(Fields& fields) override;

private:
    std::vector<Ref<SceneObject>> stars;
    Ref<Image> itemImage;
    Ref<Text> itemName;
    /// What the tile has to say: its price, or the level that unlocks it.
    Ref<Text> status;
    Ref<SceneObject> coin;
    Ref<KitchenUpgradeUnlockItem> locked;
    Ref<ItemInfoController> itemInfoPopup;

    const KitchenUpgradeInfo* thisItem = nullptr;
    int resIndex = 0;
    bool unlocked = false;
};

/// The cover. The events of its animation call its three operations in this order.
class KitchenUpgradeUnlockItem : public Component {
public:
    void StartAnim();
    void StartDiffusion() { start(diffuse()); }
    void UnlockItemNow() { myKui->UnlockItem(); }

    /// Shows the cover, at rest or beginning its animation.
    void cover(bool melting);

    void describe(Fields& fields) override;
    void check() const override;

private:
    Routine diffuse();

    Ref<KitchenUpgradeItem> myKui;
    Ref<Animator> animator;
    Ref<CanvasGroup> fade;
};

} // namespace skillet
