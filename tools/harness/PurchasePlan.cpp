/*
 * Spreads the upgrades that a restaurant sells over its levels, and tests whether given winnings
 * cover them. `purchasePlan` reduces the fixed order of usefulness to what is for sale, then takes
 * from the front as the levels go by; `firstUnaffordable` walks the result with a running total.
 */
#include "harness/PurchasePlan.h"

#include "core/GameData.h"

#include <algorithm>
#include <numeric>

namespace skillet {
namespace {

using enum itemNameInCode;

/// A single level does not earn enough for anything.
constexpr int firstShoppingLevel = 2;

struct Step {
    itemNameInCode item;
    int upgradeLevel;
};

// clang-format off
/// Room to cook comes first, then the prices of whole dishes, then those of the dressings.
constexpr Step mostUsefulFirst[] = {
    {MB, 1}, {MP, 1}, {AB, 1}, {AP, 1}, {DM, 1}, {SM, 1}, {M, 1}, {A, 1}, {D, 1}, {S, 1}, {MD1, 1},
    {MB, 2}, {MP, 2}, {AD1, 1}, {MD2, 1}, {AB, 2}, {AP, 2}, {IM, 1}, {MD3, 1}, {DM, 2}, {SM, 2},
    {AD2, 1}, {MD4, 1}, {AD3, 1}, {M, 2}, {A, 2}, {D, 2}, {S, 2},
    {MD1, 2}, {AD1, 2}, {IM, 2}, {MD2, 2}, {AD2, 2}, {MD3, 2}, {AD3, 2}, {MD4, 2},
};
// clang-format on

} // namespace

std::vector<Purchase> purchasePlan(int restaurant) {
    const Restaurant& menu = GameData::restaurant(restaurant);
    std::vector<Step> left;
    // Items that the menu lacks drop out here, which is why the later lookups can use the result
    // of `find` without a null test.
    std::ranges::copy_if(mostUsefulFirst, std::back_inserter(left), [&](const Step& step) {
        const KitchenUpgradeInfo* item = menu.kitchenUpgrades.find(step.item);
        return item && item->isForSale();
    });

    const auto steps = std::ssize(left);
    const auto lastLevel = std::ssize(menu.levels) - 1;
    std::vector<Purchase> plan;
    for (int level = firstShoppingLevel; level <= lastLevel; ++level) {
        // The quota grows evenly and rounds down. With 20 steps and a last level of 39, it is 1 at
        // level 2, 10 at level 20 and all 20 at level 39.
        while (std::ssize(plan) < steps * level / lastLevel) {
            const auto next = std::ranges::find_if(left, [&](const Step& step) {
                return menu.kitchenUpgrades.find(step.item)->unlockAtLevel <= level + 1;
            });
            // Nothing left is unlocked yet. The quota is a running total, so later levels make up
            // for the purchases missed here.
            if (next == left.end()) break;
            const auto& prices = menu.kitchenUpgrades.find(next->item)->upgradePrices;
            plan.push_back(
                {level, next->item, next->upgradeLevel, prices.at(next->upgradeLevel - 1)});
            left.erase(next);
        }
    }
    return plan;
}

const Purchase* firstUnaffordable(const std::vector<Purchase>& plan,
                                  const std::vector<int>& winnings) {
    int spent = 0;
    for (const Purchase& purchase : plan) {
        spent += purchase.coins;
        // Adds up the winnings of the levels before the purchase: for `beforeLevel` 2, those of
        // levels 0 and 1. `winnings` needs at least that many entries, and the returned pointer
        // lives only as long as `plan`.
        if (spent > std::reduce(winnings.begin(), winnings.begin() + purchase.beforeLevel))
            return &purchase;
    }
    return nullptr;
}

} // namespace skillet
