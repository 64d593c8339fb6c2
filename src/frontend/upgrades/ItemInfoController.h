/// The popup of one tile of the upgrade screen. It offers the next upgrade and takes the payment,
/// or says why there is nothing to buy. An offer follows the coin balance and can be taken only
/// once.
#pragma once

#include "core/data/KitchenUpgrades.h"
#include "engine/Engine.h"
#include "frontend/upgrades/UpgradePayment.h"

namespace skillet {

class Button;
class EffectHandler;
class Image;
class KitchenUpgradeController;
class Text;

class ItemInfoController : public Component {
public:
    void OpenKitchenUpgradeInfoPopupUnlocked(const KitchenUpgradeInfo& item, int position);
    void OpenKitchenUpgradeInfoPopuplocked(const KitchenUpgradeInfo& item);
    void OpenKitchenUpgradeInfoPopupFullyUpgraded(const KitchenUpgradeInfo& item);

    void UpgradeButtonPressed();
    /// `force` follows a purchase and rebuilds the screen.
    void CloseInfoPopup(bool force);

    void describe(Fields& fields) override;

private:
    void onUpdate() override;

    /// Shows the item with one of the three views.
    void open(const KitchenUpgradeInfo& item, const SceneObject* view);
    void showEffects(int upgradeStatus);
    void quote();

    Ref<KitchenUpgradeController> screen;
    Ref<Text> itemName;
    Ref<Image> itemImage;
    Ref<SceneObject> offer;
    Ref<Text> itemLockedTextObject;
    Ref<SceneObject> itemFullyUpgradedTextObejct;
    std::vector<Ref<EffectHandler>> effects;
    Ref<SceneObject> onlyCoins;
    Ref<SceneObject> coinsAndGems;
    Ref<Text> coinsOnlyPrice;
    Ref<Text> fullPrice;
    Ref<Text> coinPart;
    Ref<Text> gemPart;
    Ref<Button> UpgradeButton;

    /// The item on offer; null in the other views and once it has been bought.
    const KitchenUpgradeInfo* lastClickedItem = nullptr;
    int resIndex = 0;
    int upgradePrice = 0;
    int quotedCoins = 0;
    UpgradePayment payment;
};

} // namespace skillet
