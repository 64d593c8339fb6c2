/// Everything authored about one restaurant: a resource named by its folder in data/restaurants.
/// docs/data.md describes the files. `GameData::restaurant` finds one by its number.
#pragma once

#include "core/data/KitchenUpgrades.h"
#include "core/data/Levels.h"

namespace skillet {

class Content;

struct Restaurant {
    std::string restaurantName;
    int restaurantNumber = 0;
    int keysRequired = 0;
    /// The codes that customers may order, by their number of parts.
    std::vector<std::string> oneOrders;
    std::vector<std::string> twoOrders;
    std::vector<std::string> threeOrders;
    std::vector<std::string> fourOrders;
    KitchenUpgrades kitchenUpgrades;
    UnlockItem itemUnlocks;
    std::vector<Levels> levels;

    /// `size` is 1 to 4.
    const std::vector<std::string>& pool(int size) const;
};

struct MegaGameData {
    Restaurant restaurantMegaData;

    static MegaGameData load(Content& content, const std::string& folder);
};

} // namespace skillet
