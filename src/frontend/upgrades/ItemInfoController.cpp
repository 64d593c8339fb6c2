/*
 * Fills the popup for one tile and carries out the purchase. Each of the three ways to open it
 * picks a view and goes through open, which keeps lastClickedItem for the offer alone. That
 * pointer gates both the quote that is renewed in onUpdate and the upgrade button. A purchase
 * quotes once more, raises the saved level, takes the payment and closes, which clears the
 * pointer.
 */
#include "frontend/upgrades/ItemInfoController.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/ui/Button.h"
#include "frontend/upgrades/EffectHandler.h"
#include "frontend/upgrades/KitchenUpgradeController.h"
#include "frontend/widgets/PopupOpenClose.h"
#include "services/shop/BuyCoinsPop.h"

#include <algorithm>

namespace skillet {
namespace {

using Keys = SharedPreferences;

bool isFull(const KitchenUpgradeInfo& item, int position) {
    return GameData::upgradeLevel(item.itemmNameInCode, position) >= maxUpgradeLevel;
}

// Runs after a purchase and counts the kitchen only if nothing for sale is left to upgrade. Full
// items cannot be bought again, so the purchase that completes a kitchen is its last and the
// kitchen is counted once.
void countKitchenIfComplete(int position) {
    const auto items = GameData::restaurantAt(position).kitchenUpgrades.forSale();
    if (!std::ranges::all_of(items,
                             [position](const auto* item) { return isFull(*item, position); }))
        return;
    prefs().increment(Keys::AC_kitchenUp);
    // This table goes by the restaurant's number, not by its position, hence the lookup.
    prefs().setInt(Keys::C_KFullyUpgrade.at(GameData::restaurantUnlockOrder.at(position)), 1);
}

} // namespace

void ItemInfoController::describe(Fields& fields) {
    REQUIRED(screen);
    REQUIRED(itemName);
    REQUIRED(itemImage);
    REQUIRED(offer);
    REQUIRED(itemLockedTextObject);
    REQUIRED(itemFullyUpgradedTextObejct);
    REQUIRED(effects);
    REQUIRED(onlyCoins);
    REQUIRED(coinsAndGems);
    REQUIRED(coinsOnlyPrice);
    REQUIRED(fullPrice);
    REQUIRED(coinPart);
    REQUIRED(gemPart);
    REQUIRED(UpgradeButton);
    OPERATION(UpgradeButtonPressed);
    OPERATION(CloseInfoPopup);
}

void ItemInfoController::open(const KitchenUpgradeInfo& item, const SceneObject* view) {
    // Hiding it first takes back a closing that is still under way.
    object()->setActive(false);
    itemName->text = item.itemName;
    itemImage->picture = item.picture;
    // The view is matched by address, so it has to be one of these three objects for anything to
    // show.
    for (SceneObject* each :
         {offer.get(), itemLockedTextObject->object(), itemFullyUpgradedTextObejct.get()}) {
        each->setActive(each == view);
    }
    UpgradeButton->interactable = view == offer;
    // Keeps a pointer, not a copy, so the item must outlive the offer.
    lastClickedItem = view == offer ? &item : nullptr;
    object()->setActive(true);
}

void ItemInfoController::OpenKitchenUpgradeInfoPopuplocked(const KitchenUpgradeInfo& item) {
    itemLockedTextObject->text =
        fmt::format("Reach level {} to upgrade this item.", item.unlockAtLevel);
    open(item, itemLockedTextObject->object());
}

void ItemInfoController::OpenKitchenUpgradeInfoPopupFullyUpgraded(const KitchenUpgradeInfo& item) {
    open(item, itemFullyUpgradedTextObejct);
}

void ItemInfoController::OpenKitchenUpgradeInfoPopupUnlocked(const KitchenUpgradeInfo& item,
                                                             int position) {
    // A level below 0 is treated as 0, which keeps the index into the prices valid.
    const int upgradeStatus = std::max(0, GameData::upgradeLevel(item.itemmNameInCode, position));
    resIndex = position;
    upgradePrice = item.upgradePrices.at(upgradeStatus);
    // Has to come before showEffects, which reads lastClickedItem without a test. The price is set
    // above because quote needs it.
    open(item, offer);
    showEffects(upgradeStatus);
    quote();
}

// Rows whose effect the item lacks are hidden. At level 1 a row shows entries 1 and 2 of Levels,
// so that list needs one entry more than there are upgrades.
void ItemInfoController::showEffects(int upgradeStatus) {
    for (const auto& row : effects) {
        const UpgradeEffectInGame* effect = lastClickedItem->effect(row->thisEffectType);
        row->object()->setActive(effect != nullptr);
        if (effect)
            row->setUpgradeEffect(effect->Levels.at(upgradeStatus),
                                  effect->Levels.at(upgradeStatus + 1));
    }
}

// Coins can change while the offer is open. Gems are not watched, because the split depends on
// price and coins alone; the button checks them when pressed.
void ItemInfoController::onUpdate() {
    if (lastClickedItem && quotedCoins != prefs().getInt(Keys::coinsCount)) quote();
}

void ItemInfoController::quote() {
    quotedCoins = prefs().getInt(Keys::coinsCount);
    payment = UpgradePayment::of(upgradePrice, quotedCoins);
    // Exactly one of the two price views is active: at a price of 500, a balance of 500 shows
    // coins only and 499 shows the mixed one.
    onlyCoins->setActive(quotedCoins >= upgradePrice);
    coinsAndGems->setActive(quotedCoins < upgradePrice);
    coinsOnlyPrice->setNumber(upgradePrice);
    fullPrice->setNumber(upgradePrice);
    coinPart->setNumber(payment.CoinsToMinus);
    gemPart->setNumber(payment.GemsToMinus);
}

void ItemInfoController::UpgradeButtonPressed() {
    if (!lastClickedItem || isFull(*lastClickedItem, resIndex)) return;
    // The balance may have changed since the last update, so the amounts charged below are worked
    // out afresh.
    quote();
    // Leaves before anything is written, so the offer stays open and can be taken once there are
    // enough gems.
    if (payment.GemsToMinus > 0 && prefs().getInt(Keys::diamondsCount) < payment.GemsToMinus) {
        AudioController::play(Sound::ButtonClickError, object());
        BuyCoinsPop::open(BuyCoinsPop::lacksGems, screen->object());
        return;
    }
    prefs().increment(Keys::kitchenUpgrade(lastClickedItem->itemmNameInCode, resIndex));
    prefs().increment(Keys::coinsCount, -payment.CoinsToMinus);
    prefs().increment(Keys::diamondsCount, -payment.GemsToMinus);
    // Comes after the level was raised, so that the check includes this purchase.
    countKitchenIfComplete(resIndex);
    AudioController::play(Sound::KUSucess, screen->object());
    CloseInfoPopup(true);
}

void ItemInfoController::CloseInfoPopup(bool force) {
    // Cleared first, so a press while the popup is still closing buys nothing.
    lastClickedItem = nullptr;
    // After a purchase the success sound is already playing, so only a plain closing clicks.
    if (force) {
        screen->ResetKitchenUpgradeStatus();
    } else {
        AudioController::click(object());
    }
    object()->get<PopupOpenClose>()->HandlePopup();
}

} // namespace skillet
