/*
 * Searches a restaurant's upgrade and unlock tables by item code, entry by entry. The pointers
 * handed out lead into the tables' own vectors, so they hold only while those are unchanged.
 */
#include "core/data/KitchenUpgrades.h"

#include <algorithm>

namespace skillet {

// The order is that of UpgradeEffect, since a name's position stands for the value.
std::span<const std::string_view> enumNames(UpgradeEffect) {
    static constexpr std::string_view names[] = {"workTime", "machineCount", "price"};
    return names;
}

const UpgradeEffectInGame* KitchenUpgradeInfo::effect(UpgradeEffect type) const {
    const auto found = std::ranges::find(Effect, type, &UpgradeEffectInGame::Type);
    return found == Effect.end() ? nullptr : &*found;
}

const KitchenUpgradeInfo* findUpgrade(const std::vector<KitchenUpgradeInfo>& items,
                                      itemNameInCode code) {
    const auto found = std::ranges::find(items, code, &KitchenUpgradeInfo::itemmNameInCode);
    return found == items.end() ? nullptr : &*found;
}

// Ingredients come first, so an item in both lists gives its ingredient entry.
const KitchenUpgradeInfo* KitchenUpgrades::find(itemNameInCode code) const {
    const KitchenUpgradeInfo* ingredient = findUpgrade(Ingredients, code);
    return ingredient ? ingredient : findUpgrade(Machines, code);
}

std::vector<const KitchenUpgradeInfo*> KitchenUpgrades::forSale() const {
    std::vector<const KitchenUpgradeInfo*> offers;
    // Going through the addresses of the lists avoids copying them; pointers to items of a copy
    // would dangle after the return.
    for (const auto* list : {&Ingredients, &Machines}) {
        for (const KitchenUpgradeInfo& item : *list) {
            if (item.isForSale()) offers.push_back(&item);
        }
    }
    return offers;
}

int UnlockItem::unlockLevelOf(itemNameInCode code) const {
    const auto found = std::ranges::find(items, code, &UnlockItemInfo::item);
    return found == items.end() ? 0 : found->unlockAtLevel;
}

} // namespace skillet
