/// The upgrades that a player is expected to own at each level. They are bought at an even pace
/// through a restaurant, the most useful first, and the level tables are tuned for that kitchen.
/// The prices are set so that each restaurant's own winnings pay for its plan in coins alone, even
/// for a player who only just wins, and leaves each level as soon as it has given its key.
#pragma once

#include "core/ItemCode.h"

#include <vector>

namespace skillet {

struct Purchase {
    /// It is bought before the first play of this level of the restaurant.
    int beforeLevel;
    itemNameInCode item;
    /// 1 or 2, once it is bought.
    int upgradeLevel;
    int coins;
};

/// In the order of buying.
std::vector<Purchase> purchasePlan(int restaurant);

/// The first purchase of the plan that these winnings, by level, cannot pay for; else null.
const Purchase* firstUnaffordable(const std::vector<Purchase>& plan,
                                  const std::vector<int>& winnings);

} // namespace skillet
