/// What a restaurant's machines and ingredients do at each upgrade level, what the upgrades cost,
/// and when each item appears in the kitchen.
#pragma once

#include "core/ItemCode.h"

#include <array>
#include <string>
#include <vector>

namespace skillet {

struct Picture;

enum class UpgradeEffect { workTime, machineCount, price };

std::span<const std::string_view> enumNames(UpgradeEffect);

constexpr int maxUpgradeLevel = 2;

struct UpgradeEffectInGame {
    UpgradeEffect Type = UpgradeEffect::price;
    /// Seconds, places or coins, by upgrade level.
    std::array<int, maxUpgradeLevel + 1> Levels{};
};

struct KitchenUpgradeInfo {
    itemNameInCode itemmNameInCode = itemNameInCode::M;
    /// For the player. An item that is not for sale needs neither a name nor a picture.
    std::string itemName;
    const Picture* picture = nullptr;
    /// How many of the restaurant's levels must be open before it can be upgraded.
    int unlockAtLevel = 0;
    /// Coins for the first and the second upgrade; empty for an item that the kitchen does not use.
    std::vector<int> upgradePrices;
    std::vector<UpgradeEffectInGame> Effect;

    bool isForSale() const { return !upgradePrices.empty(); }
    /// Null when it has no such effect.
    const UpgradeEffectInGame* effect(UpgradeEffect type) const;
};

/// The first entry for that item, or null.
const KitchenUpgradeInfo* findUpgrade(const std::vector<KitchenUpgradeInfo>& items,
                                      itemNameInCode code);

struct KitchenUpgrades {
    std::vector<KitchenUpgradeInfo> Ingredients;
    std::vector<KitchenUpgradeInfo> Machines;

    /// In either list; null when it is in neither.
    const KitchenUpgradeInfo* find(itemNameInCode code) const;
    /// The ingredients that are for sale, then the machines.
    std::vector<const KitchenUpgradeInfo*> forSale() const;
};

struct UnlockItemInfo {
    itemNameInCode item = itemNameInCode::M;
    /// How many of the restaurant's levels must be open before the kitchen shows the item.
    int unlockAtLevel = 0;
};

/// The thresholds of one restaurant.
struct UnlockItem {
    std::vector<UnlockItemInfo> items;

    /// 0 for an item that is not listed.
    int unlockLevelOf(itemNameInCode code) const;
};

struct ItemUnlockHelper {
    /// By restaurant position.
    std::vector<UnlockItem> RestaurantItemUnlockData;
};

} // namespace skillet
