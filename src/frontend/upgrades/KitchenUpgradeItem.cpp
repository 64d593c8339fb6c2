/*
 * Draws one tile of the upgrade screen and opens the popup that fits its state. SetUpUpgradeItem
 * has to run first, as it stores the item, position and lock state that the other methods read. A
 * locked tile stays under its cover, and one that has just opened gets the cover's unlock
 * animation once. UnlockItem draws the open tile with its stars and next price.
 */
#include "frontend/upgrades/KitchenUpgradeItem.h"

#include "core/GameData.h"
#include "core/SharedPreferences.h"
#include "core/audio/AudioController.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Text.h"
#include "engine/ui/Canvas.h"
#include "frontend/upgrades/ItemInfoController.h"

#include <algorithm>

namespace skillet {
namespace {

// The time for a fade from full to nothing.
constexpr float diffusionSeconds = 0.2f;

} // namespace

void KitchenUpgradeItem::describe(Fields& fields) {
    REQUIRED(TechnicalName);
    REQUIRED(stars);
    REQUIRED(itemImage);
    REQUIRED(itemName);
    REQUIRED(status);
    REQUIRED(coin);
    REQUIRED(locked);
    REQUIRED(itemInfoPopup);
    OPERATION(OpenKitchenUpgradeInfoPopup);
}

void KitchenUpgradeItem::SetUpUpgradeItem(const KitchenUpgradeInfo& info, int position,
                                          int openLevels) {
    thisItem = &info;
    resIndex = position;
    unlocked = openLevels >= info.unlockAtLevel;
    itemName->text = info.itemName;
    itemImage->picture = info.picture;

    // Remembers, for each item and restaurant, that the opening has been shown.
    const FormedKey seenKey = SharedPreferences::upgradeShown.at(TechnicalName, position);
    if (unlocked && prefs().getInt(seenKey) == 1) {
        UnlockItem();
        return;
    }
    // Written only once the item is open, so a locked tile still gets its "New!" later. The next
    // set-up then goes straight to UnlockItem.
    if (unlocked) prefs().setInt(seenKey, 1);
    itemImage->object()->setActive(false);
    for (const auto& star : stars) star->setActive(false);
    coin->setActive(false);
    status->text = unlocked ? "New!" : fmt::format("Level {}", info.unlockAtLevel);
    locked->cover(unlocked);
}

void KitchenUpgradeItem::UnlockItem() {
    // The clamp keeps both the star count and the price index in range. At level 2 the stars 0 and
    // 1 are lit.
    const int upgradeStatus =
        std::clamp(GameData::upgradeLevel(TechnicalName, resIndex), 0, maxUpgradeLevel);
    for (int star = 0; star < std::ssize(stars); ++star)
        stars[star]->setActive(star < upgradeStatus);
    const bool isFull = upgradeStatus == maxUpgradeLevel;
    // There is no next price at the top level, so the list is not read then.
    status->text = isFull ? "Max" : std::to_string(thisItem->upgradePrices.at(upgradeStatus));
    coin->setActive(!isFull);
    itemImage->object()->setActive(true);
    locked->object()->setActive(false);
}

void KitchenUpgradeItem::OpenKitchenUpgradeInfoPopup() {
    AudioController::click(object());
    if (!unlocked) {
        itemInfoPopup->OpenKitchenUpgradeInfoPopuplocked(*thisItem);
    } else if (GameData::upgradeLevel(TechnicalName, resIndex) >= maxUpgradeLevel) {
        // The level is read at the press, not kept from the set-up, so it includes upgrades bought
        // since.
        itemInfoPopup->OpenKitchenUpgradeInfoPopupFullyUpgraded(*thisItem);
    } else {
        itemInfoPopup->OpenKitchenUpgradeInfoPopupUnlocked(*thisItem, resIndex);
    }
}

void KitchenUpgradeUnlockItem::describe(Fields& fields) {
    REQUIRED(myKui);
    REQUIRED(animator);
    REQUIRED(fade);
    OPERATION(StartAnim);
    OPERATION(StartDiffusion);
    OPERATION(UnlockItemNow);
}

void KitchenUpgradeUnlockItem::check() const {
    // These are the two states that cover plays, so the names must change together.
    animator->require({"Locked", "Unlock"});
}

void KitchenUpgradeUnlockItem::cover(bool melting) {
    // UnlockItem switches this object off and a fade leaves alpha at 0, so both are restored
    // before the animation restarts.
    object()->setActive(true);
    fade->alpha = 1;
    animator->restart(melting ? "Unlock" : "Locked");
}

void KitchenUpgradeUnlockItem::StartAnim() {
    fade->alpha = 1;
}

Routine KitchenUpgradeUnlockItem::diffuse() {
    while (fade->alpha > 0) {
        // Uses real time, so the fade also runs while the game's time stands still. A frame of
        // 0.05 seconds takes off 0.25, which makes four frames in all. Stopping at exactly 0 ends
        // the loop.
        fade->alpha = std::max(0.f, fade->alpha - Time::realDelta() / diffusionSeconds);
        AWAIT(Wait::nextFrame());
    }
}

} // namespace skillet
