/*
 * Estimates what the customers of one tier order and what they pay for it. `expectedOrders` counts
 * the items of each size, sets aside the share of the forced food and spreads the rest evenly over
 * the pool of reached items. `leastWinnings` prices those counts with `priceOf`, which adds up the
 * parts that `partsOf` cuts out of a code.
 */
#include "playtest/content/ExpectedOrders.h"

#include "core/GameData.h"
#include "harness/PurchasePlan.h"
#include "level/generator/ReachedItems.h"

#include <algorithm>

namespace skillet {
namespace {

int priceOf(const Restaurant& menu, int level, const std::string& code) {
    int price = 0;
    const std::vector<Purchase> plan = purchasePlan(menu.restaurantNumber);
    for (const itemNameInCode part : partsOf(code)) {
        // The number of planned purchases due by this level is the index into `Levels`, so index 0
        // is the price before any upgrade.
        const auto bought = std::ranges::count_if(plan, [&](const Purchase& purchase) {
            return purchase.item == part && purchase.beforeLevel <= level;
        });
        price += menu.kitchenUpgrades.find(part)->effect(UpgradeEffect::price)->Levels.at(bought);
    }
    return price;
}

} // namespace

std::vector<itemNameInCode> partsOf(const std::string& code) {
    const std::string letter = code.substr(0, 1);
    std::vector parts{parse<itemNameInCode>(letter)};
    for (std::size_t at = 1; at < code.size(); at += 2)
        parts.push_back(parse<itemNameInCode>(letter + code.substr(at, 2)));
    return parts;
}

std::map<std::string, float> expectedOrders(const Restaurant& menu, int level, int tier) {
    const StarData& table = menu.levels.at(level).StarsData.at(tier);
    std::map<std::string, float> orders;
    for (int size = 1; size <= sizeClasses; ++size) {
        std::ptrdiff_t items = 0;
        for (const CustomersOrder& customer : table.CustomerOrder)
            items += std::ranges::count(customer.CustomerOrder, size);
        std::vector<std::string> pool = ReachedItems{menu.restaurantNumber, level}.pool(menu, size);
        if (table.FoodSpawn.appliesTo(size)) {
            const std::string food(nameOf(table.FoodSpawn.FoodName));
            if (std::erase(pool, food) == 0)
                throw ValueError(food + " is forced, but not in that pool yet");
            // Integer division rounds down: 7 items at 50 percent make 3 forced ones and leave 4
            // for the others in the pool, from which the forced food is already erased.
            const std::ptrdiff_t forced = items * table.FoodSpawn.percent / 100;
            orders[food] += static_cast<float>(forced);
            items -= forced;
        }
        // An empty pool is accepted when no items are left, as the loop below then never divides
        // by its size.
        if (items > 0 && pool.empty())
            throw ValueError(fmt::format("no item of {} parts can be ordered", size));
        for (const std::string& code : pool)
            orders[code] += static_cast<float>(items) / static_cast<float>(pool.size());
    }
    return orders;
}

int leastWinnings(const Restaurant& menu, int level, int tier) {
    const StarData& table = menu.levels.at(level).StarsData.at(tier);
    if (table.objectiveType == ObjectiveType::coins) return table.objective;
    float items = 0;
    float coins = 0;
    for (const auto& [code, count] : expectedOrders(menu, level, tier)) {
        items += count;
        coins += count * static_cast<float>(priceOf(menu, level, code));
    }
    // The average coins per dish or per customer are scaled to the target: 40 items worth 100
    // coins and a target of 20 dishes give 50.
    const float units = table.objectiveType == ObjectiveType::dishes
                            ? items
                            : static_cast<float>(table.CustomerOrder.size());
    return static_cast<int>(static_cast<float>(table.objective) * coins / units);
}

} // namespace skillet
